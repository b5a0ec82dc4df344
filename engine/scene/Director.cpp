/*
 * Drives the engine frame by frame: step runs the posted tasks, advances the scheduler and then
 * collects unreferenced objects, while draw is separate and does nothing without a window. The
 * scheduler is made on first use; until then the time scale reads as 1. Posted tasks wait in a
 * queue guarded by a mutex.
 */
#include "engine/scene/Director.h"

#include "engine/animation/ArmatureCache.h"
#include "engine/audio/Audio.h"
#include "engine/base/Immortal.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Pictures.h"
#include "engine/render/Window.h"
#include "engine/scene/NotificationCentre.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Ref<Scene> Scene::create() {
    auto scene = make<Scene>();
    scene->setContentSize(winSize());
    scene->setAnchor(Anchor::Centre);
    scene->setPlacedByCorner(true);
    return scene;
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    state_.designSize = design;
    state_.policy = policy;
}

Size Director::winSize() const {
    if (!state_.designSize)
        return state_.frameSize;
    if (state_.policy == ResolutionPolicy::ShowAll)
        return *state_.designSize;
    const float height = state_.designSize->height;
    // The design height is kept and its width ignored: a 1136 by 640 frame with a design height of
    // 320 gives 568 by 320.
    return {std::ceil(state_.frameSize.width * height / state_.frameSize.height), height};
}

float Director::timeScale() const {
    return state_.scheduler ? state_.scheduler->timeScale() : 1;
}

void Director::setTimeScale(float scale) {
    scheduler().setTimeScale(scale);
}

Scheduler& Director::scheduler() {
    if (!state_.scheduler)
        state_.scheduler = make<Scheduler>();
    return *state_.scheduler;
}

void Director::runScene(Scene* scene) {
    if (Scene* former = state_.scene) {
        // state_.scene still holds the former scene here, so its exit handlers find it as the
        // running scene.
        former->leaveScene();
        former->cleanup();
    }
    state_.scene = scene;
    if (scene)
        scene->onEnter();
}

void Director::step(float seconds) {
    for (const auto& task : takePostedTasks())
        task();
    scheduler().tick(seconds);
    collectUnreferenced();
}

void Director::draw() {
    if (window_)
        window_->present();
}

void Director::post(std::function<void()> task) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

std::vector<std::function<void()>> Director::takePostedTasks() {
    const std::lock_guard lock(postedMutex_);
    // Emptying the queue under the lock lets the tasks run without it, so a task may post another,
    // which waits for the next step.
    return std::exchange(posted_, {});
}

void Director::shutDown() {
    runScene(nullptr);
    keyDispatcher().setFocus(nullptr);
    http::cancelAll();
    audio::end();
    // Tasks still waiting are dropped without being run.
    takePostedTasks();
    collectUnreferenced();

    touchDispatcher() = {};
    keyDispatcher() = {};
    notifications() = {};
    state_ = {};
    clearArmatureCache();
    dropAllPictures();
    // Collects again because the resets above can release last references.
    collectUnreferenced();
}

Director& director() {
    return immortal<Director>();
}

}  // namespace engine
