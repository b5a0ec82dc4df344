/*
 * Turns touches into scripted gestures for the step in the static `m_step`. `ShowTestin` sets the
 * step and adds a layer that swallows touches; each touch runs `perform`, which calls the target
 * layer's touch handlers directly. `perform` gives the idle step after a gesture meant to run
 * once, or the same step to have the next touch repeat it.
 */
#include "core/debug/Testin.h"

#include "core/Screens.h"
#include "entry/SelectLeader.h"
#include "entry/start/StartLayer.h"
#include "home/tutorial/BeginnersGuide.h"

namespace kvor {
namespace {

constexpr int kAboveEverything = 200;
constexpr int kBeforeEverything = -200;
constexpr int kIdleStep = 0;
constexpr int kEnterGameStep = 5;
constexpr int kChooseLeaderStep = 7;
constexpr int kInspectCardStep = 13;

/// The cards on offer in the tutorial's battle, from the window's top right corner.
constexpr Point kFirstCard{-366, -106};
constexpr Point kSecondCard{-240, -106};
constexpr Point kDragStep{-200, -100};

// Offsets are negative: in a 960 by 640 window the first card lies at 960 - 366 = 594 and 640 -
// 106 = 534.
Point fromTopRight(Point offset) {
    return winSize().at(1, 1) + offset;
}

Touch touchAt(Point point) {
    return {.location = point, .previousLocation = point, .startLocation = point};
}

void tap(Layer* layer, Point point) {
    if (!layer)
        return;
    // The answer is ignored, so the end of the tap is delivered even when the layer declines its
    // beginning.
    layer->ccTouchBegan(touchAt(point));
    layer->ccTouchEnded(touchAt(point));
}

void dragCardOntoField(Point card) {
    auto* battle = findScreen<Layer>(ScreenKey::Battle);
    if (!battle)
        return;
    Touch touch = touchAt(fromTopRight(card));
    // Moves the finger one step and keeps its old place as `previousLocation`. From 594, 534 the
    // drag passes 394, 434 and ends at 194, 334, while `startLocation` stays at the card.
    const auto advance = [&touch] {
        touch.previousLocation = std::exchange(touch.location, touch.location + kDragStep);
    };
    battle->ccTouchBegan(touch);
    advance();
    battle->ccTouchMoved(touch);
    advance();
    battle->ccTouchEnded(touch);
}

/// Gives the step that follows.
int perform(int step) {
    const Size window = winSize();
    switch (step) {
        case kEnterGameStep:
            if (auto* start = runningScene().childByTag<StartLayer>(Tag::StartScreen))
                start->EnterGame();
            // Also given when the start screen is absent, so the next touch does not try again.
            return kIdleStep;
        case kChooseLeaderStep:
            if (auto* choice = runningScene().childByTag<SelectLeader>(Tag::LeaderChoice))
                choice->nextStepCallback();
            return kIdleStep;
        // The tutorial's pages, and its battle.
        case 10:
        case 11:
        case 12:
        case 14: Testin::touchInGuide(window.width / 2, window.height / 2); return step;
        case kInspectCardStep: tap(findScreen<Layer>(ScreenKey::Battle), fromTopRight(kFirstCard)); return step;
        case 15:
        case 18: dragCardOntoField(kFirstCard); return kIdleStep;
        // In a window 640 high this taps at a height of 240, and steps 17 and 21 at 440.
        case 16: Testin::touchInGuide(window.width / 2, window.height - 400); return step;
        case 17:
        case 21: Testin::touchInGuide(window.width / 2, window.height - 200); return step;
        case 19: dragCardOntoField(kSecondCard); return kIdleStep;
        case Testin::kResultStep: tap(findScreen<Layer>(ScreenKey::BattleResult), window.centre()); return step;
        // The idle step lands here too, so touches do nothing until `SetStep` names another step.
        default: return step;
    }
}

}  // namespace

void Testin::ShowTestin(int step) {
    SetStep(step);
    auto* driver = runningScene().add(make<Testin>(), {.z = kAboveEverything, .tag = Tag::GuideDriver});
    driver->listenToTouches(kBeforeEverything, Swallow::Yes);
}

void Testin::RemoveTestin() {
    runningScene().removeChildByTag(Tag::GuideDriver);
}

void Testin::touchInGuide(float x, float y) {
    tap(runningScene().childByTag<BeginnersGuide>(Tag::Guide), {x, y});
}

bool Testin::ccTouchBegan(const Touch& /*touch*/) {
    logInfo("Testin::step %d", m_step);
    // A gesture may set a step of its own, such as the result screen's.
    if (perform(m_step) == kIdleStep)
        SetStep(kIdleStep);
    return true;
}

}  // namespace kvor
