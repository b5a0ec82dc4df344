/*
 * Sets a battle up, tears it down, and marks and follows the card in focus. Entering resets the
 * shared turn state, loads the effect resources and subscribes to two match notifications; leaving
 * undoes this and takes the cards off the stage. For the focus, one overload of setLayerFocus
 * works out the scroll that a card needs, and the other carries it out and reports its end through
 * focusMoveDone.
 */
#include "battle/UIFight.h"

#include "battle/hud/UIFightDisplay.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "engine/render/Pictures.h"
#include "modes/pvp/PVPModel.h"

namespace kvor {
namespace {

constexpr float kBattleFrameInterval = 1.f / 60;
constexpr float kMenuFrameInterval = 1.f / 30;

constexpr auto kRedFramePicture = "1a021.png";
constexpr Size kRedFrameSize{121.6f, 167.2f};

constexpr std::array kArmatures{"missilesmoke", "crush", "shoulei", "missile2", "death", "death2"};
constexpr std::array kSheets{"artresource/anim/missile.plist", "artresource/anim/crush.plist"};

/// The band of the window in which the card in focus is kept.
constexpr float kViewLeft = 230;
constexpr float kViewRight = 900;
constexpr float kHalfCardWidth = 52.8f;
constexpr float kScrollSeconds = 0.5f;
constexpr int kScrollAction = 1;

std::string armatureFile(const char* name) {
    return format("artresource/anim/%s.ExportJson", name);
}

void takeOffStage(CardBattle& zone) {
    for (card* each : zone.getAllCard())
        each->removeFromParent();
    zone.clear();
}

}  // namespace

std::string meTeam;
std::string heTeam;
bool animationFlag = false;

Ref<UIFight> UIFight::create() {
    return makeInitialised<UIFight>();
}

bool UIFight::init() {
    resetRules();
    // These are namespace variables that outlive the layer, so values from an earlier battle have
    // to go before a turn is resolved.
    meTeam.clear();
    heTeam.clear();
    animationFlag = false;
    addChild(PVPModel::create());
    director().setFrameInterval(kBattleFrameInterval);

    redFrame = NineSlice::create(kRedFramePicture, {}, kRedFrameSize);
    redFrame->setVisible(false);
    // On the cards' layer the frame scrolls along with the battlefield. Without that layer it has
    // no parent, and only the reference in redFrame keeps it.
    if (Node* cards = findScreen(ScreenKey::BattleCards))
        cards->add(redFrame, {.anchor = Anchor::Centre});

    for (const char* name : kArmatures)
        loadArmature(armatureFile(name));
    std::ranges::for_each(kSheets, loadSheet);

    listenToTouches(TouchPriority::Page, Swallow::No);
    notifications().addObserver(Notification::PvpWaitingTimeOut, {this, &UIFight::OnIsOnline});
    notifications().addObserver(Notification::PvpChooseCardTimeOk, {this, &UIFight::OnAutoCard});
    return true;
}

void UIFight::onExit() {
    director().setFrameInterval(kMenuFrameInterval);
    // Nodes and running effects go first, because the sheets and armatures they draw with are
    // unloaded below.
    removeAllChildren();
    dropRunningEffects();
    deadCards.clear();
    releaseCards();

    std::ranges::for_each(kSheets, unloadSheet);
    for (const char* name : kArmatures)
        unloadArmature(armatureFile(name));
    notifications().removeAllObservers(this);
    Layer::onExit();
}

// The local side's cards stay in their team and only leave the screen, while the opponent's two
// zones are emptied as well.
void UIFight::releaseCards() {
    if (UserInfo* own = ownPlayer()) {
        for (card* each : own->currentTeam().getAllCard()) {
            // Passes the table value less the shown one: 3 in the table and 1 on show gives 2.
            each->setCountdownLabel(each->tableCountdown - each->shownCountdown());
            each->setCardVisible(false);
            each->removeFromParent();
        }
    }
    if (UserInfo* opponent = findPlayer(he)) {
        takeOffStage(opponent->currentTeam());
        takeOffStage(opponent->fieldZone);
    }
}

bool UIFight::isSkipping() {
    const auto* hud = findScreen<UIFightDisplay>();
    return hud && hud->quickEnd;
}

void UIFight::addRedEdge(card* framed) {
    if (!framed)
        return;
    // A leader stands on the HUD, which does not scroll with the frame's layer.
    const Node* layer = redFrame->parent();
    const Point place = framed->faceSprite->position();
    // With the layer scrolled to -300, a leader at 100 puts the frame at 400 in the layer, which
    // is 100 in the window.
    redFrame->setPosition(framed->isLeader() && layer ? place - layer->position() : place);
    redFrame->setVisible(true);
}

void UIFight::setLayerFocus(const Node* face) {
    const Node* field = findScreen(ScreenKey::BattleBackground);
    if (!field)
        return;
    const float scroll = field->position().x;
    const float centre = face->position().x + scroll;
    // With scroll -100 and a card at 1000, the right edge is at 952.8, so the new scroll is -152.8
    // and the edge lands on 900. A move the other way is capped at 0, where the battlefield
    // begins. A card inside the band causes no scroll.
    if (const float right = centre + kHalfCardWidth; right > kViewRight)
        setLayerFocus(Point{scroll + kViewRight - right, 0});
    else if (const float left = centre - kHalfCardWidth; left < kViewLeft)
        setLayerFocus(Point{std::min(scroll + kViewLeft - left, 0.f), 0});
}

void UIFight::setLayerFocus(Point position) {
    Node* field = findScreen(ScreenKey::BattleBackground);
    if (!field)
        return;
    // Stops an earlier scroll together with its callback, which would otherwise set focusMoveDone
    // while this one is still moving.
    field->stopActionByTag(kScrollAction);
    focusMoveDone = isSkipping();
    if (focusMoveDone)
        return field->setPosition(position);
    field->runAction(
        act::sequence({act::moveTo(kScrollSeconds, position), act::call({this, [this] { focusMoveDone = true; }})}),
        kScrollAction);
}

}  // namespace kvor
