/*
 * Assembles the battle screen, plays its opening and clears up at its end. init loads the
 * resources, then builds the layers, the weather and the frame, with the side layers still off the
 * screen. The opening is a chain of callbacks from playOpening through slideFrameIn and
 * presentLeaders to speedCallback, where the end of one animation starts the next step.
 * speedCallback arms the buttons and hands over to the replay, the card choice or the guide. The
 * layers are registered under screen keys so that other code can find them, and onExit unregisters
 * those listed in kOwnedLayers.
 */
#include "battle/hud/UIFightDisplay.h"

#include "battle/FunnelSteps.h"
#include "battle/GameController.h"
#include "battle/UIFight.h"
#include "battle/effects/Staging.h"
#include "battle/hud/PKTurnLayer.h"
#include "cards/Sides.h"
#include "cards/card.h"
#include "core/LocalRecord.h"
#include "core/platform/SDKDelegate.h"
#include "core/platform/WendaroSDK.h"
#include "core/player/UserInfo.h"
#include "engine/animation/Armature.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scheduler.h"
#include "home/tutorial/BeginnersGuide.h"

namespace kvor {
namespace {

constexpr auto kOpening = "UI_fight";
constexpr auto kLeaderEntrance = "leader_entrance";
constexpr auto kDrawFile = "artresource/anim/Drawcard.ExportJson";

constexpr int kPanelZ = 11;
constexpr int kTopZ = 100;
constexpr int kTurnBannerZ = 20;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBarFillSeconds = 0.4f;
constexpr float kPanelDelay = 0.8f;

// Keep this in step with buildLayers: a key registered there but absent here would remain
// registered after the battle's layers are gone.
constexpr ScreenKey kOwnedLayers[]{ScreenKey::BattleBackground, ScreenKey::BattleEnvironment,
                                   ScreenKey::BattleCards, ScreenKey::BattleEffects,
                                   ScreenKey::BattleLeaderEffects};

void presentLeader(card& leader) {
    leader.setVisible(true);
    addToFace(leader, kLeaderEntrance).playOnceAndRemove();
}

}  // namespace

Ref<UIFightDisplay> UIFightDisplay::createWithMap(const std::string& map, const std::string& environment) {
    return makeInitialised<UIFightDisplay>(map, environment);
}

// Defined here, where Scheduler.h is included, because the header only forward-declares the type
// held by effectScheduler.
UIFightDisplay::UIFightDisplay() = default;
UIFightDisplay::~UIFightDisplay() = default;

bool UIFightDisplay::init(const std::string& map, const std::string& environment) {
    GlobalData::LoadResources(eResources::Battle);
    settings().loadData();
    game().ChangeToBackGroundMusic(eMusic::Battle);
    reportTutorialBattle(BattleStage::Opened);

    buildLayers(map);
    buildWeather(environment);
    buildFrame();
    playOpening();

    notifications().addObserver(Notification::CardBattleNumber, {this, &UIFightDisplay::setCardNum});
    notifications().addObserver(Notification::ChooseCardAnimation, {this, &UIFightDisplay::playDrawAnimation});
    SDKDelegate::getInstance()->SetToolBarVisible(false);
    WendaroSDK::HideToolBar();
    // Needs the speed items and the weather that the build steps made. It does not touch the
    // stored speed, which restoreSpeed applies after the opening.
    setPace(Speed::Normal);
    return true;
}

void UIFightDisplay::onEnter() {
    Layer::onEnter();
    notifications().addObserver(Notification::PvpChooseCardTime, {this, &UIFightDisplay::startChoiceCountDown});
}

void UIFightDisplay::onExit() {
    notifications().removeAllObservers(this);
    // Without the root layer the whole application is being taken down.
    if (findScreen(ScreenKey::Root)) {
        GlobalData::RemoveResources(eResources::Battle);
        // The team's cards outlive the battle, so they must lose their actions with it.
        removeAllChildren();
        // The children just removed include the weather, so these raw pointers must not be kept.
        environmentArmatures.clear();
        for (const ScreenKey key : kOwnedLayers)
            unregisterScreen(key);
        onMessage(Notification::PvpWaitingTimeOk);
        unloadArmature(kDrawFile);
    }
    Layer::onExit();
}

void UIFightDisplay::buildLayers(const std::string& map) {
    effectScheduler = Scheduler::create();
    // Layers added through this run on effectScheduler instead of the default one, so effects can
    // be timed apart from the background and the cards.
    const auto addEffectLayer = [this](ScreenKey key, int z) {
        Layer* layer = add(Layer::create(), {.z = z});
        layer->setScheduler(effectScheduler);
        registerScreen(key, layer);
    };
    registerScreen(ScreenKey::BattleBackground, add(GameController::createWithMap(map)));
    addEffectLayer(ScreenKey::BattleEnvironment, 0);
    registerScreen(ScreenKey::BattleCards, add(Layer::create()));
    addEffectLayer(ScreenKey::BattleEffects, 0);
    addEffectLayer(ScreenKey::BattleLeaderEffects, kTopZ);

    const float width = winSize().width;
    // These layers start one screen width off to either side, from where slideFrameIn and
    // presentLeaders bring them to (0, 0).
    leftLayer = add(Layer::create(), {.at = {-width, 0}});
    rightLayer = add(Layer::create(), {.at = {width, 0}});
    panelLayer = add(Layer::create(), {.at = {width, 0}, .z = kPanelZ});
}

void UIFightDisplay::buildWeather(const std::string& environment) {
    Node& layer = *findScreen(ScreenKey::BattleEnvironment);
    for (const std::string& name : GlobalData::splite(environment, ",")) {
        loadArmature(format("artresource/map/%s.ExportJson", name.c_str()));
        Armature* weather = layer.add(Armature::create(name), {.at = winSize().centre()});
        weather->play();
        environmentArmatures.push_back(weather);
    }
}

void UIFightDisplay::playOpening() {
    for (const std::string& side : {me, he}) {
        // The leaders are already on their fields, so they are hidden until presentLeaders gives
        // them their entrance.
        if (card* leader = fieldOf(side).leader())
            leader->setVisible(false);
    }
    Armature* opening = add(Armature::create(kOpening), {.at = winSize().centre(), .z = kTopZ});
    opening->setMovementCallback({this, [this](Armature* played, MovementEventType event, const std::string&) {
                                      if (event != MovementEventType::Complete)
                                          return;
                                      played->removeFromParent();
                                      slideFrameIn();
                                  }});
    opening->play();
}

void UIFightDisplay::slideFrameIn() {
    leftLayer->runAction(act::moveTo(kSlideSeconds, {}));
    // Both slides last 0.3 s, so the callback on the right one serves for both.
    rightLayer->runAction(
        act::sequence({act::moveTo(kSlideSeconds, {}), act::call({this, &UIFightDisplay::presentLeaders})}));
}

void UIFightDisplay::presentLeaders() {
    for (const std::string& side : {me, he}) {
        if (card* leader = fieldOf(side).leader())
            presentLeader(*leader);
    }
    for (ProgressTimer* bar : {myBloodBar, heBloodBar})
        bar->runAction(act::progressFromTo(kBarFillSeconds, 0, 100));
    // A live match first shows who begins. PKTurnLayer::Next then leads on to the card choice,
    // which is why speedCallback skips it against a player.
    if (isAgainstPlayer() && game().battleMode != BattleMode::Replay)
        runningScene().addChild(PKTurnLayer::create(game().movesFirst), kTurnBannerZ);
    panelLayer->runAction(act::sequence({
        act::delay(kPanelDelay),
        act::moveTo(kSlideSeconds, {}),
        act::call({this, &UIFightDisplay::speedCallback}),
    }));
}

void UIFightDisplay::speedCallback() {
    const bool welcoming = game().shownGuideStep == GuideStep::Welcome;
    if (auto* battle = findScreen<UIFight>(); battle && game().battleMode == BattleMode::Replay)
        battle->catchUp();
    else if (!isAgainstPlayer() && !welcoming)
        ShowChooseCard();
    controlsArmed = true;
    // Does nothing while a guide step is shown, so the Welcome battle stays at the normal pace set
    // by init.
    restoreSpeed();
    if (welcoming)
        BeginnersGuide::ShowGuide(GuideStep::Welcome);
}

}  // namespace kvor
