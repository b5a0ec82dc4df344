/*
 * Builds the standing parts of the battle screen, such as the round dial, life bars, names and
 * deck pictures, and updates them as the battle goes on. buildFrame must run first, since it
 * creates the nodes that the setters change. The lower left corner of leftFrame lies at mid-height
 * of the screen's left edge, so positive heights on it belong to the enemy's half and negative
 * ones to the player's. setCardNum turns the deck sizes into pictures and remembers the player's
 * own, which a touch on that deck later shows in a tip.
 */
#include <algorithm>

#include "battle/hud/UIFightDisplay.h"
#include "battle/setup/Dealer.h"
#include "cards/Sides.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "core/widgets/UITips.h"
#include "engine/scene/ProgressTimer.h"

namespace kvor {
namespace {

enum class DeckText { Deck = 20173, Cards = 20174, Advice = 20175, Own = 20182, Enemy = 20183, Hand = 20245 };

constexpr Point kPointerAnchor{0.5f, 0.365f};
constexpr float kPointsAtOwnSide = 180;
constexpr float kPointerSeconds = 0.3f;
constexpr float kRoundFontSize = 35;

constexpr Point kBarMargin{4, 20};
constexpr Color kOwnBarColor{110, 200, 255};
constexpr Color kEnemyBarColor{255, 105, 75};
constexpr float kBarDelay = 0.2f;
constexpr float kBarSeconds = 0.3f;

constexpr float kNameInset = 157;
constexpr float kEnemyNameY = 92;
// 92 - 178 = -86, which is below leftFrame's lower edge and thus in the lower half of the screen.
constexpr float kOwnNameY = kEnemyNameY - 178;
constexpr float kNameFontSize = 16;
constexpr float kNameWidth = 100;
constexpr float kFieldIconDrop = 25;

constexpr float kOwnDeckY = 156;
constexpr float kEnemyDeckY = 487;
constexpr int kTallestDeck = 4;
constexpr Point kOwnTipOffset{150, 100};
constexpr Point kEnemyTipOffset{152, 100};

struct CardCounts {
    int deck;
    int hand;
};

/// A side that the game plays for draws no hand, so the top of its deck stands for one.
CardCounts countsWithoutHand(const UserInfo& side) {
    const int cards = static_cast<int>(
        side.deckZone.getMoreCardByTypeSet({CardType::Fort, CardType::Unit, CardType::Tactic}).size());
    const int hand = std::min(cards, kHandSize);
    return {cards - hand, hand};
}

void showDeckTip(DeckText side, CardCounts counts, Point offset) {
    const auto line = [side](DeckText pile, int count) {
        return text(side) + text(pile) + std::to_string(count) + text(DeckText::Cards) + "\n";
    };
    UITips::CreateTips(winSize().centre() + offset, line(DeckText::Deck, counts.deck) +
                                                        line(DeckText::Hand, counts.hand) + text(DeckText::Advice));
}

// The picture number stops at 4, so 7 cards use 1c016_4.png. The picture is set first because the
// position depends on its width, which keeps the indicator flush with the right edge.
void showDeck(Sprite& indicator, int cards, float y) {
    indicator.setPicture(format("1c016_%d.png", std::min(cards, kTallestDeck)));
    indicator.setPosition({winSize().width - indicator.width() / 2, y});
}

}  // namespace

void UIFightDisplay::buildFrame() {
    const Point middle{0, winSize().height / 2};
    leftLayer->add(Sprite::create("1c001_2.png"), {.at = middle, .anchor = Anchor::TopLeft});
    leftFrame = leftLayer->add(Sprite::create("1c001_1.png"), {.at = middle, .anchor = Anchor::BottomLeft});

    const Point dial = middle + Point{leftFrame->width() / 2, 0};
    roundPointer = leftLayer->add(Sprite::create("1c002.png"), {.at = dial, .anchor = kPointerAnchor});
    roundPointer->setRotation(kPointsAtOwnSide);
    roundLabel = leftLayer->add(Label::create("1", kRoundFontSize), {.at = dial});

    buildLifeBars();
    buildNames();
    buildFieldIcon();
    buildSpeedControl();
    buildAutoFightToggle();
    buildPauseButton();
    buildChoicePanel();
    ownDeck_ = rightLayer->add(Sprite::create());
    enemyDeck_ = rightLayer->add(Sprite::create());
    setCardNum();
}

// The player's bar is the enemy's mirrored: direction -1 flips the picture and moves its centre
// from y to -y, so a centre 100 above leftFrame's lower edge goes to 100 below it.
void UIFightDisplay::buildLifeBars() {
    const auto addBar = [this](float direction, Color color) {
        const auto bar = ProgressTimer::createBar("1c003.png", Anchor::BottomLeft, {0, 1});
        const Point centre = bar->contentSize().centre() + kBarMargin;
        bar->setScaleY(direction);
        return leftFrame->add(bar, {.at = {centre.x, centre.y * direction}, .color = color});
    };
    heBloodBar = addBar(1, kEnemyBarColor);
    myBloodBar = addBar(-1, kOwnBarColor);
}

void UIFightDisplay::buildNames() {
    const auto addName = [this](const std::string& name, float y) {
        const auto label = Label::create(name, kNameFontSize);
        label->setMaxWidth(kNameWidth);
        return leftFrame->add(label, {.at = {leftFrame->width() - kNameInset, y}, .anchor = Anchor::Left});
    };
    heNameLabel = addName("", kEnemyNameY);
    addName(game().userName, kOwnNameY);
}

void UIFightDisplay::buildFieldIcon() {
    const XmlBattle* battle = game().battleTable.find(game().actionBattleId);
    const XmlBattleField* field = battle ? game().battleFieldTable.find(battle->Type) : nullptr;
    if (field && !field->Icon.empty()) {
        leftLayer->add(Sprite::create(format("artresource/UI/%s.png", field->Icon.c_str())),
                       {.at = {leftFrame->width() / 2 - 1, winSize().height - kFieldIconDrop}});
    }
}

void UIFightDisplay::setRoundLabel(int round) {
    roundLabel->setText(std::to_string(round));
}

// Odd rounds belong to the side that moved first. With movesFirst false, round 2 gives false ==
// false, so the pointer turns to the player's side at 180 degrees. A turn still running is stopped
// first, so that two rotations don't compete.
void UIFightDisplay::setRoundPoint(int round) {
    const bool ownRound = (round % 2 == 1) == game().movesFirst;
    roundPointer->stopActionByTag(kPointerTurnAction);
    roundPointer->runAction(act::rotateTo(kPointerSeconds, ownRound ? kPointsAtOwnSide : 0), kPointerTurnAction);
}

// The bar shows the leader's share of its original health: 15 of 20 gives 75. Without a leader, or
// with an original value of 0 or less, the bar stays as it is, which also avoids a division by
// zero.
void UIFightDisplay::setBloodPercentage(const std::string& side) {
    const card* leader = fieldOf(side).leader();
    if (!leader || leader->getOriginalHP() <= 0)
        return;
    const float percentage =
        100.f * static_cast<float>(leader->shownHP()) / static_cast<float>(leader->getOriginalHP());
    ProgressTimer* bar = side == me ? myBloodBar : heBloodBar;
    bar->runAction(act::sequence({act::delay(kBarDelay), act::progressTo(kBarSeconds, percentage)}));
}

void UIFightDisplay::setHeName(const std::string& name) {
    heNameLabel->setText(name);
}

void UIFightDisplay::setCardNum() {
    const UserInfo* own = findPlayer(me);
    const UserInfo* enemy = findPlayer(he);
    if (!own || !enemy)
        return;
    ownDeckCount_ = own->deckZone.size();
    showDeck(*ownDeck_, ownDeckCount_, kOwnDeckY);
    showDeck(*enemyDeck_, enemy->deckZone.size(), kEnemyDeckY);
}

// The enemy's counts are derived from its deck. The player's come from the last setCardNum and the
// real hand, except in a replay, where they are derived as well.
void UIFightDisplay::CreateTips_CardNumber(Point touch) {
    if (ownDeck_->containsWorldPoint(touch)) {
        const UserInfo& own = *findPlayer(me);
        const CardCounts dealt{ownDeckCount_, static_cast<int>(own.handZone.handCards.size())};
        showDeckTip(DeckText::Own, game().battleMode == BattleMode::Replay ? countsWithoutHand(own) : dealt,
                    kOwnTipOffset);
    } else if (enemyDeck_->containsWorldPoint(touch)) {
        showDeckTip(DeckText::Enemy, countsWithoutHand(*findPlayer(he)), kEnemyTipOffset);
    }
}

void UIFightDisplay::HideTips() {
    UITips::HideTips();
}

}  // namespace kvor
