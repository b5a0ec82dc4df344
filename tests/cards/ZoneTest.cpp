#include "cards/Sides.h"
#include "cards/card.h"
#include "tests/support/GameFixture.h"

namespace kvor {
namespace {

class Zones : public support::GameFixture {
protected:
    Zones() {
        GlobalData& state = game();
        state.userName = signIn().key;
        state.battleLayout = BattleLayout::Battlefield;
        for (const auto& [name, x] :
             {std::pair{"myLead", 200}, {"myBattle", 300}, {"hisLead", 210}, {"hisBattle", 310}})
            state.battleUiPositions.set(name, {.positionX = x});
        state.battleUiManagePositions.set("pBattle1", {.positionX = 300, .positionY = 500});
    }

    /// Adds a packaged card of each kind.
    static CardList fill(CardBattle& zone, std::initializer_list<int> kinds, const std::string& side = me) {
        CardList added;
        for (const int kind : kinds) {
            const auto* record =
                game().cardTable.findIf([=](const xmlCard& each) { return each.ID / 10000 == kind; });
            const auto made = card::create(record->ID, side);
            zone.add(made);
            runningScene().addChild(made);
            added.push_back(made);
        }
        return added;
    }

    static void expectAt(const card* placed, Point expected) {
        const Point actual = placed->faceSprite->position();
        EXPECT_LT((actual - expected).length(), 0.01f) << actual.x << ", " << actual.y;
    }
};

TEST_F(Zones, AFieldHasUnitsInFrontAndFortsBeforeTacticsBehind) {
    CardBattle& own = fieldOf(me);
    const CardList cards = fill(own, {4, 2, 2, 3, 1});
    cards[1]->setAppHP(-999);
    own.Show();
    EXPECT_FALSE(cards[1]->isVisible());
    expectAt(cards[2], {415.6, 232.8});
    expectAt(cards[3], {200, 77.6});
    expectAt(cards[0], {315.6, 77.6});
    expectAt(cards[4], {116, 126});
    EXPECT_NEAR(own.lastPoint(CardKind::Fort).x, 431.2, 0.01);

    const CardList enemies = fill(fieldOf(he), {1, 2}, he);
    fieldOf(he).ShowEnemy();
    expectAt(enemies[0], {116, 511});
    expectAt(enemies[1], {310, 407.2});
    EXPECT_NEAR(fieldOf(he).lastPoint(CardKind::Unit).x, 425.6, 0.01);
}

TEST_F(Zones, ATeamIsAGridFromWhichAnyCardButTheLeaderCanBeTaken) {
    game().battleLayout = BattleLayout::Team;
    game().edgeOffset = 10;
    CardBattle team;
    const CardList cards = fill(team, {1, 2, 2, 2, 2, 2, 3});
    team.Show();
    expectAt(cards[6], {310, 500});
    expectAt(cards[5], {310, 351});

    EXPECT_EQ(team.remove(128, 491), nullptr);
    EXPECT_EQ(team.remove(310 - 52, 351), nullptr);
    EXPECT_EQ(team.remove(310 - 51.9f, 351), cards[5]);
    EXPECT_EQ(team.size(), 6);
}

TEST_F(Zones, SlidesReportTheirEndEvenWhenCancelled) {
    fill(fieldOf(he), {1}, he);
    fill(fieldOf(me), {1});
    CardBattle::aliveMovePosition(0);
    EXPECT_EQ(game().movingCards, -1);

    const CardList units = fill(fieldOf(me), {2, 2});
    CardBattle::aliveMovePosition(0.2f);
    EXPECT_EQ(game().movingCards, 2);
    units[0]->faceSprite->stopAllActions();
    advance(0.7f);
    EXPECT_EQ(game().movingCards, -1);
    expectAt(units[1], {415.6, 232.8});

    // Skipping a battle declares the slides over before they are.
    CardBattle::aliveMovePosition(0);
    game().movingCards = -1;
    advance(0.7f);
    EXPECT_EQ(game().movingCards, -1);
}

TEST_F(Zones, ASpentTacticIsNotPickedAgain) {
    CardBattle team;
    const CardList twins = fill(team, {4, 4});
    CardBattle& deck = ownPlayer()->deckZone;
    deck.add(twins[1]);
    fieldOf(me).add(twins[0]);
    fieldOf(me).removeCardByType(CardKind::Tactic);

    EXPECT_EQ(team.getCardByID(twins[0]->cardId), twins[1]);
    deck.removeCard(twins[1]);
    EXPECT_EQ(team.getCardByID(twins[0]->cardId), nullptr);
}

TEST_F(Zones, OwnedCopiesStandTogetherAndStayBareUntilShown) {
    CardBattle source;
    const CardList cards = fill(source, {2, 3, 2});
    CardOriginal owned;
    for (card* each : cards)
        owned.add(each);

    EXPECT_EQ(CardList(owned.cards.begin(), owned.cards.end()), (CardList{cards[1], cards[0], cards[2]}));
    EXPECT_EQ(cards[0]->faceSprite->childByTag(FaceTag::Picture), nullptr);
}

}  // namespace
}  // namespace kvor
