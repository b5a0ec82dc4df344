/*
 * Shows up to three battles of one group and starts the one that is tapped. Buttons live in menu_
 * and everything else in content_, so both can be emptied and filled again when the resource
 * colours change. A tap passes the level, team, energy and card capacity checks in that order
 * before the server is asked to begin. The chosen battle is handed over through game().
 */
#include "modes/action/ActionSelect.h"

#include <array>

#include "core/player/UserInfo.h"
#include "core/widgets/UIWaitingWindow.h"
#include "modes/action/UIAction.h"
#include "modes/common/FightChecks.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kTitleText = 20275;
constexpr int kBattlesLeftPrefix = 20265;
constexpr int kBattlesLeftSuffix = 30030;
constexpr int kLevelSuffix = 31047;

constexpr int kDimming = 200;
constexpr std::array kBattlePictures{"1e010_3a.png", "1e010_3b.png", "1e010_3c.png"};
constexpr Point kBattleSpacing{260, 0};
constexpr float kButtonDrop = 3;
constexpr Size kTipSize{107, 43};

bool isLocked(const XmlBattle& battle) {
    // A player exactly at the battle's level may fight it.
    return ownPlayer()->getLevel() < battle.Level;
}

}  // namespace

Ref<ActionSelect> ActionSelect::create(int groupIndex) {
    return make<ActionSelect>(groupIndex);
}

ActionSelect::ActionSelect(int groupIndex) : ModalLayer(TouchPriority::Menu), groupIndex_(groupIndex) {
    dim(kDimming);
    menu_ = addMenu(*this, {.z = 2}, Forward::OnRelease);
    content_ = add(Layer::create(), {.z = 2});
    initSelectMenu();
}

void ActionSelect::onEnter() {
    ModalLayer::onEnter();
    notifications().addObserver(Notification::ResourceLabelColor, {this, &ActionSelect::OnResourceLabelColor});
}

void ActionSelect::onExit() {
    // The observer is bound to this object, so it must not outlast the popup's time on screen.
    notifications().removeAllObservers(this);
    ModalLayer::onExit();
}

void ActionSelect::initSelectMenu() {
    // With an index past the end of the list the popup stays dimmed and offers no battles.
    if (groupIndex_ >= std::ssize(game().actionBattles))
        return;
    const TAction& group = game().actionBattles[groupIndex_];
    const Point centre = winSize().centre();
    Sprite* plate = content_->add(Sprite::create("1c010.png"), {.at = centre + Point{0, 230}});
    addCaption(*plate, {text(kTitleText), 28});
    const std::string left =
        text(kBattlesLeftPrefix) + std::to_string(UIAction::battlesLeft(group)) + text(kBattlesLeftSuffix);
    content_->add(Label::create(left, 22), {.at = centre + Point{0, 150}});

    Point at = centre - kBattleSpacing;
    // Bounded by the pictures as well as the ids: of five battles only the first three appear.
    for (std::size_t place = 0; place < std::min(group.battleIds.size(), kBattlePictures.size()); ++place) {
        if (const XmlBattle* battle = game().battleTable.find(group.battleIds[place]))
            addBattle(*battle, kBattlePictures[place], at);
        // Moves on even when a battle was not found, so the others keep their places at -260, 0
        // and +260 from the centre.
        at += kBattleSpacing;
    }
}

void ActionSelect::addBattle(const XmlBattle& battle, const char* picture, Point at) {
    // OnFight is static and knows the battle only by this tag.
    MenuItem* button = menu_->add(makeSinkingButton(picture, kButtonDrop, OnFight), {.at = at, .tag = battle.ID});
    // The tip is centred 10 below the button's lower edge: for a button 200 high, 110 below its
    // centre.
    const Point tipAt = at - Point{0, button->height() / 2 + 10};
    Node* tip = content_->add(NineSlice::create(kPlatePicture, {}, kTipSize), {.at = tipAt});

    // A locked battle shows its required level instead of its energy price. Its button is only
    // greyed, so OnFight tests the lock again.
    if (isLocked(battle)) {
        greyOut(*button);
        addCaption(*tip, {std::to_string(battle.Level) + text(kLevelSuffix), 21, Colors::Red, {0, 2}})
            ->setMaxWidth(kTipSize.width - 6);
        return;
    }
    // Exactly enough energy still counts as green. The price is written as a loss: a cost of 6
    // reads -6.
    const Color color = ownPlayer()->getEnergy() < battle.Energy ? Colors::Red : Colors::Green;
    content_->add(GetRichText(Icon::Energy + std::to_string(-battle.Energy), 30, color),
                  {.at = tipAt - Point{0, 20}, .anchor = Anchor::Centre, .scale = 0.7f});
}

void ActionSelect::OnResourceLabelColor() {
    // Both containers must be emptied first, or the rebuilt buttons and labels would pile up on
    // the old ones.
    content_->removeAllChildren();
    menu_->removeAllChildren();
    initSelectMenu();
}

void ActionSelect::OnFight(MenuItem* button) {
    const XmlBattle* battle = game().battleTable.find(button->tag());
    if (!battle || isLocked(*battle))
        return;
    // Stored before the checks, so the choice remains in game() even when one of them stops the
    // fight.
    game().battleEnvironment = static_cast<Environment>(battle->Type);
    game().actionBattleId = battle->ID;

    // The energy check runs only if the team check has passed.
    if (!checkTeam(eUIController::ActionBattles, ZOrder::ServerError) || !checkEnergy(battle->Energy))
        return;
    // A collection exactly at its capacity is already full.
    if (std::ssize(ownPlayer()->ownedCards.cards) >= ownPlayer()->cardCapacity) {
        showCollectionFull(eUIController::ActionBattles);
        return;
    }
    UIWaitingWindow::CreateWaitingWindow();
    service().beginActionBattle();
}

void ActionSelect::onBackgroundTapped(const Touch&) {
    close();
}

}  // namespace kvor
