/*
 * Lays out the cards of a side's field, either as a team grid or as battle rows, and slides them
 * into new places during a battle. FieldPlaces turns a side into three anchor points and hands out
 * slots in the order it is asked, so the order of getAllCard decides who stands where. Show picks
 * the layout by the global battleLayout, while ShowEnemy fills the enemy's rows. aliveMovePosition
 * starts the slides of both sides and stores their number in movingCards, which cardMoveCallBack
 * counts down.
 */
#include "cards/CardBattle.h"
#include "cards/LayoutPoints.h"
#include "cards/Sides.h"
#include "cards/card.h"

namespace kvor {
namespace {

constexpr float kCardSpacing = 115.6f;
constexpr float kFrontRowY = 232.8f;
constexpr float kBackRowY = 77.6f;
constexpr float kLeaderX = 116;
constexpr float kOwnLeaderY = 126;
constexpr float kEnemyLeaderDrop = 129;
/// The enemy's rows hang from the top of the window by these sums, the front row's in double precision.
constexpr double kEnemyFrontDrop[]{217.80000865459442, 15};
constexpr float kEnemyBackDrop[]{72.6f, 5};
constexpr float kSlideSeconds = 0.3f;

constexpr float kTeamScale = 0.3f;
constexpr float kTeamLeaderScale = 0.515f;
constexpr Point kTeamLeader{118, 491};
constexpr Size kTeamCell{123, 149};
constexpr int kTeamColumns = 5;

enum class Side { Own, Enemy };

/// Deals out the places of one side's field: units in the front row, forts and tactics behind them.
class FieldPlaces {
public:
    // The rows take only their x from the layout table; a missing point is logged and yields an
    // empty point. The own side's heights count from the bottom, the enemy's from the top, so only
    // the enemy's rows follow the window height.
    explicit FieldPlaces(Side side) {
        const xmlPos& points = game().battleUiPositions;
        const float top = winSize().height;
        const bool own = side == Side::Own;
        leader_ = {kLeaderX, own ? kOwnLeaderY : top - kEnemyLeaderDrop};
        // Subtracts in double and narrows once at the end, because rounding between the steps
        // could shift the row. A top of 640 gives about 640 - 217.8 - 15 = 407.2.
        const auto enemyFrontY = static_cast<float>(double{top} - kEnemyFrontDrop[0] - kEnemyFrontDrop[1]);
        front_ = {layoutPoint(points, own ? "myBattle" : "hisBattle").x, own ? kFrontRowY : enemyFrontY};
        back_ = {layoutPoint(points, own ? "myLead" : "hisLead").x,
                 own ? kBackRowY : top - kEnemyBackDrop[0] - kEnemyBackDrop[1]};
    }

    // Slots count from 0, so index 2 lies 231.2 to the right of the row's start. Asking here takes
    // no slot, unlike next.
    Point front(int index) const { return front_ + Point{kCardSpacing * index, 0}; }
    Point back(int index) const { return back_ + Point{kCardSpacing * index, 0}; }

    // Each call for a card other than a leader uses up a slot, so call it once per card. The rows
    // count separately: unit, fort, unit receive front(0), back(0), front(1).
    Point next(const card& placed) {
        if (placed.isLeader())
            return leader_;
        return placed.isUnit() ? front(frontTaken_++) : back(backTaken_++);
    }

private:
    Point leader_;
    Point front_;
    Point back_;
    int frontTaken_ = 0;
    int backTaken_ = 0;
};

void scaleForField(card& placed) {
    placed.setScale(placed.isLeader() ? CardBattle::kLeaderScale : CardBattle::kFieldScale);
}

void bringOntoField(card& entering) {
    // Cleared so that later calls of Show leave the card on its layer. Without a BattleCards
    // screen the card ends up with no parent.
    entering.entryPending = false;
    entering.removeFromParent();
    if (Node* layer = findScreen(ScreenKey::BattleCards))
        layer->addChild(&entering);
}

}  // namespace

void CardBattle::Show() {
    if (game().battleLayout == BattleLayout::Team)
        showAsTeam();
    else
        showAsOwnField();
    onMessage(Notification::CardBattleNumber);
}

void CardBattle::showAsTeam() {
    const Point margin{game().edgeOffset, 0};
    const Point firstCell = layoutPoint(game().battleUiManagePositions, "pBattle1");
    int cell = 0;
    // One cell count runs across all types, so forts fill the first cells, units follow and
    // tactics come last. The leader is visited too but takes no cell.
    for (const CardType type : {CardType::Leader, CardType::Fort, CardType::Unit, CardType::Tactic}) {
        for (const auto& shown : getCardArrayByType(type)) {
            shown->setCardVisible(true);
            Point place = kTeamLeader;
            if (!shown->isLeader()) {
                // Cell 7 falls in row 1, column 2: 246 to the right of the first cell and 149
                // below it.
                const int row = cell / kTeamColumns;
                place = firstCell + Point{kTeamCell.width * (cell % kTeamColumns), -kTeamCell.height * row};
                ++cell;
            }
            shown->setScale(shown->isLeader() ? kTeamLeaderScale : kTeamScale);
            shown->faceSprite->setPosition(margin + place);
            shown->showPlainly();
        }
    }
}

void CardBattle::showAsOwnField() {
    FieldPlaces places(Side::Own);
    for (card* shown : getAllCard()) {
        shown->setCardVisible(shown->isAlive());
        // Comes before the check for life, so a dead card still in the zone keeps its slot and the
        // cards behind it do not move up.
        shown->faceSprite->setPosition(places.next(*shown));
        scaleForField(*shown);
        if (!shown->isAlive())
            continue;
        if (shown->entryPending && !shown->isLeader())
            bringOntoField(*shown);
        shown->showPlainly();
        shown->hideCountdown();
        // The flight into the hand tilts the face, and a card that left the hand before landing
        // could otherwise keep that angle.
        shown->faceSprite->setRotation(0);
    }
}

// Differs from showAsOwnField in that a dead card keeps the visibility it had, and pending cards
// are not moved to the battle layer here.
void CardBattle::ShowEnemy() {
    FieldPlaces places(Side::Enemy);
    for (card* shown : getAllCard()) {
        if (shown->isAlive()) {
            shown->setCardVisible(true);
            shown->faceSprite->setAnchor(Anchor::Centre);
        }
        shown->faceSprite->setPosition(places.next(*shown));
        scaleForField(*shown);
        shown->hideCountdown();
    }
    onMessage(Notification::CardBattleNumber);
}

// The side follows from the owner of this zone's leader; a zone without a leader counts as the
// enemy's. The argument is a CardKind, which starts at 1, not a CardType.
Point CardBattle::lastPoint(int kind) const {
    const bool own = leader() && leader()->owner == game().userName;
    const FieldPlaces places(own ? Side::Own : Side::Enemy);
    switch (kind) {
        case CardKind::Leader: return places.back(0);
        // As slots start at 0, the count is the index just past that many cards: three units give
        // front(3).
        case CardKind::Unit: return places.front(countOfCard(CardType::Unit));
        case CardKind::Fort:
        // Forts and tactics share the back row, as in FieldPlaces::next, so their counts are
        // added: two forts and a tactic give back(3).
        case CardKind::Tactic: return places.back(countOfCard(CardType::Fort) + countOfCard(CardType::Tactic));
        default: return {};
    }
}

// Deals the slots afresh from the present order of each zone, so cards close up over places that
// have become free. Both sides must exist, since fieldOf throws for one it cannot find.
void CardBattle::aliveMovePosition(float delay) {
    int slides = 0;
    for (const Side side : {Side::Own, Side::Enemy}) {
        FieldPlaces places(side);
        for (card* sliding : fieldOf(side == Side::Own ? me : he).getAllCard()) {
            scaleForField(*sliding);
            if (sliding->isLeader())
                continue;
            sliding->faceSprite->runAction(
                act::sequence({act::delay(delay), act::moveTo(kSlideSeconds, places.next(*sliding))}));
            // The scene times the report, because the turn waits for it even when the slide is cancelled.
            runningScene().runAction(act::callAfter(delay + kSlideSeconds, &CardBattle::cardMoveCallBack));
            ++slides;
        }
    }
    // Five sliding cards store 5, one for each report scheduled above. With no slides no report
    // would ever come, so the idle value has to be stored here.
    game().movingCards = slides > 0 ? slides : GlobalData::kNoMovingCards;
}

void CardBattle::cardMoveCallBack() {
    int& moving = game().movingCards;
    // A count of 3 goes to 2, then to 1, and the last report stores the idle value instead of
    // counting on.
    moving = moving > 1 ? moving - 1 : GlobalData::kNoMovingCards;
}

}  // namespace kvor
