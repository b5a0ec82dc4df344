/*
 * Runs the result screen from opening to closing. show creates it, passes in the rewards and puts
 * it on screen; InitData calls the sections in their display order. Each entrance goes through
 * addEntrance, which counts it in actionNum and stores how to finish it at once. A tap during the
 * build-up completes everything, and a later one closes the screen and calls Quit.
 */
#include "battle/result/UIFightEnd.h"

#include "battle/FunnelSteps.h"
#include "battle/UIFight.h"
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "core/LocalRecord.h"
#include "core/debug/Testin.h"
#include "core/player/UserInfo.h"
#include "engine/animation/Armature.h"
#include "home/tutorial/BeginnersGuide.h"

namespace kvor {
namespace {

constexpr int kVeilOpacity = 150;
constexpr float kFadeSeconds = 0.2f;
constexpr Point kUndershoot{-20, 0};
constexpr float kCardFlashScale = 0.65f;
constexpr int kCardFlashZ = 10;

void continueTutorial() {
    if (game().guideIndex == GuideStep::RecruitFight)
        BeginnersGuide::ShowGuide(GuideStep::RecruitFought);
    else if (game().guideIndex == GuideStep::DrawFight)
        BeginnersGuide::ShowGuide(GuideStep::DrawFought);
}

}  // namespace

Ref<UIFightEnd> UIFightEnd::create() {
    return makeInitialised<UIFightEnd>();
}

void UIFightEnd::show(const BattleRewards& rewards, bool rankRose) {
    const auto screen = create();
    // Before InitData, whose arena line already reads the flag.
    screen->SetIsRankLvUp(rankRose);
    screen->InitData(rewards);
    showScreen(screen, {.z = ZOrder::BattleResult, .tag = Tag::BattleResult});
}

UIFightEnd::UIFightEnd() : ModalLayer(TouchPriority::Popup) {}
UIFightEnd::~UIFightEnd() = default;

bool UIFightEnd::init() {
    reportTutorialBattle(BattleStage::Ended);
    Testin::SetStep(Testin::kResultStep);
    runningScene().removeChildByTag(Tag::BattleOptions);
    // A shake or a scroll that the battle's end cut short must not move the screen.
    runningScene().setPosition({});
    if (Node* root = findScreen(ScreenKey::Root))
        root->setPosition({});
    game().lastEnergyTick = now();
    // The layout cursor starts at the top edge; the sections only move it down.
    layoutY = winSize().height;
    GlobalData::LoadResources(eResources::BattleResult);
    // The server may end a match that is still being played here.
    if (auto* battle = findScreen<UIFight>()) {
        battle->stopPlay();
        battle->stopIdleHint();
    }
    settings().saveData();
    return true;
}

bool UIFightEnd::InitData(const BattleRewards& rewards) {
    moneyGained = rewards.money;
    // A star count above the maximum marks a first clear. With a maximum of 3, a 4 becomes three
    // stars plus the flag.
    isFirstClear = rewards.stars > missionInfo::kMaxStars;
    const int stars = std::min(rewards.stars, missionInfo::kMaxStars);
    // Kept for Quit, which passes it to the popup and the corner display.
    if (rewards.levelChange.level.after != 0)
        levelInfo = rewards.levelChange;
    continueTutorial();
    playSound(game().battleWon ? "music/win.mp3" : "music/fail.mp3");

    dim(kVeilOpacity);
    _WinLose();
    _Common();
    _Star(stars);
    _Reward(rewards, stars);
    _Cards(rewards.cards);
    _Fragment(rewards.fragmentCards);
    _Strategy();
    return true;
}

void UIFightEnd::onExit() {
    // They live on in the collection.
    for (const auto& gained : rewardCards) {
        gained->setCardVisible(false);
        gained->removeFromParent();
    }
    GlobalData::RemoveResources(eResources::BattleResult);
    ModalLayer::onExit();
}

// Call this while the node has its final position and scale, and set the starting state
// afterwards: the current values are stored as the end state. The node is held by reference, so it
// must outlive the stored finisher.
void UIFightEnd::addEntrance(Node& node, const Ref<Action>& entrance) {
    ++actionNum;
    node.runAction(act::sequence({entrance, act::call({this, [this] { --actionNum; }})}));
    finishers_.emplace_back([&node, place = node.position(), scale = node.scale()] {
        node.stopAllActions();
        node.setPosition(place);
        // The qualified call uses Node's own setScale even where a derived class overrides it, so
        // the stored value goes back unchanged.
        node.Node::setScale(scale);
        node.setOpacity(255);
        node.setVisible(true);
    });
}

void UIFightEnd::runAction_FadeIn(Node& node, float delay) {
    addEntrance(node, act::sequence({act::delay(delay), act::show(), act::fadeIn(kFadeSeconds)}));
    // Lets the children fade along, as for the lines of advice, which hang on a bare node.
    node.setCascadeOpacity(true);
    node.setOpacity(0);
    node.setVisible(false);
}

// From the left, the node stops 20 short of its goal and settles in 0.3 seconds. A direct approach
// arrives after 0.1 seconds and the second move changes nothing.
void UIFightEnd::runAction_MoveTo(Node& node, float delay, Point from, Approach approach) {
    const Point to = node.position();
    addEntrance(node, act::sequence({
                          act::delay(delay),
                          act::show(),
                          act::moveTo(0.1f, approach == Approach::Direct ? to : to + kUndershoot),
                          act::moveTo(0.3f, to),
                      }));
    node.setPosition(from);
    node.setVisible(false);
}

void UIFightEnd::runAction_CardsAppear(card& gained, float delay) {
    addEntrance(gained, act::sequence({act::delay(delay), act::show(),
                                       act::call({this, [this, &gained] { actionAppearCallBack(gained); }})}));
    gained.setVisible(false);
}

void UIFightEnd::actionAppearCallBack(const card& gained) {
    Armature* flash = add(Armature::create("cardcreatel1"),
                          {.at = gained.faceSprite->position(), .scale = kCardFlashScale, .z = kCardFlashZ});
    // The flash is not an action of the card, so it is counted separately. This happens before the
    // card's own entrance counts down, which keeps the total above zero in between.
    ++actionNum;
    flash->setMovementCallback({this, [this](Armature* played, MovementEventType event, const std::string&) {
                                    if (event != MovementEventType::Complete)
                                        return;
                                    played->removeFromParent();
                                    --actionNum;
                                }});
    flash->play({.loop = Loop::Once});
}

void UIFightEnd::finishAllActions() {
    for (const auto& finish : finishers_)
        finish();
    // The result has the screen to itself once it stands complete.
    closeScreen(ScreenKey::Broadcast);
    // Stopping the actions also dropped the calls that would have counted them down.
    actionNum = 0;
}

bool UIFightEnd::ccTouchBegan(const Touch& touch) {
    const auto touched = std::ranges::find_if(rewardCards, [&touch](const card* gained) {
        return gained->faceSprite->containsWorldPoint(touch.location);
    });
    // While the screen builds up, a touch on a card counts as one on the background, so it can
    // finish the entrances. Afterwards the flag keeps the same tap from closing the screen.
    touchOnCard = !isBuildingUp() && touched != rewardCards.end();
    if (touchOnCard)
        CardDetail::open(*touched, touch.location);
    return ModalLayer::ccTouchBegan(touch);
}

void UIFightEnd::onBackgroundTapped(const Touch& /*touch*/) {
    if (touchOnCard)
        return;
    if (isBuildingUp()) {
        finishAllActions();
        return;
    }
    close();
    Quit();
}

}  // namespace kvor
