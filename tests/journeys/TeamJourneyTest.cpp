/*
 * Edits teams by dragging cards between the strip of spare cards and the slots, and checks the
 * rules of a team, the filters, the card popup and the handbook. Tests sign in with chosen spare
 * cards beside the five starting ones, act by touch at fixed points or on card faces, and read the
 * result from the client's own player. After leaving the screen, some look at the server or sign
 * in again, since that is when an edited team has to be stored. The number of built card faces is
 * watched as well, because large collections depend on it staying small.
 */
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "collection/filter/UIScreening.h"
#include "collection/handbook/ArmyGuide.h"
#include "collection/team/UICardManage.h"
#include "core/player/UserInfo.h"
#include "tests/support/CardSight.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace kvor {
namespace {

using namespace support;
using Ids = std::vector<int>;

constexpr Point kFirstInStrip{90, 200};
constexpr Point kLeaderSlot{118, 500};
constexpr Point kFirstSlot{294, 562};
constexpr Point kLastSlot{786, 413};

class TeamJourney : public Journey {
protected:
    void openTeamWith(const Ids& spareCards, const Seed& more = {}) {
        signInWithCards(spareCards, more);
        goTo(player, BarButton::Cards);
        player.expectScreen<UICardManage>();
    }

    // Points are given for the design area; a wider frame shifts that area to the right by
    // edgeOffset.
    static Point at(Point inDesignArea) { return inDesignArea + Point{game().edgeOffset, 0}; }
    static CardStrip& strip() { return findScreen<UICardManage>()->strip(); }

    // Confined to the strip, because the same card may also lie in a slot of the team.
    static Target inStrip(int cardId) { return cardFace(cardId).within(&strip()); }

    /// From the left.
    static Ids stripIds() {
        // The stacks come from right to left, so each is put in front. A stack counts once,
        // however many copies it holds.
        Ids ids;
        for (const CardStack& stack : strip().stacks())
            ids.insert(ids.begin(), stack.top->cardId);
        return ids;
    }

    static Ids teamIds() {
        Ids ids;
        for (const card* member : ownPlayer()->currentTeam().getAllCard())
            ids.push_back(member->cardId);
        return ids;
    }

    // Counts the owned cards whose face is built at the moment, whether in a slot or in the strip.
    static std::ptrdiff_t builtFaces() {
        return std::ranges::count(ownPlayer()->ownedCards.cards, true, &card::faceShown);
    }
};

TEST_F(TeamJourney, AnEditedTeamIsTheSameAfterTheNextLogin) {
    openTeamWith({22001, 22001, 22001, 22005, 22019, 25007, 21007, 10007, 30016, 26016});
    player.wait(1);
    player.screenshot("team-formation");

    player.tap(picture("1d007_3a.png"));
    player.tap(picture("1d009_0.png"));
    player.screenshot("team-filter-country");
    player.tap(picture("1d015_2a.png"));
    player.tap(picture("1d010_0.png"));
    player.wait(2);
    player.screenshot("team-filter-sort");
    player.tap(picture("1d016_22a.png"));
    player.expectText("Toughest first");
    // The three copies of 22001 form one stack, so three ids remain of the five cards that pass
    // the filter.
    EXPECT_EQ(stripIds(), (Ids{22019, 22005, 22001}));

    // Lifting one copy leaves x2 on the stack; let go over the strip, it returns and the stack
    // reads x3 again.
    player.press(inStrip(22001));
    player.moveTo(at({500, 380}));
    player.expectText("x2");
    player.screenshot("team-drag");
    player.moveTo(at({500, 200}));
    player.release();
    player.expectText("x3");
    player.drag(at(kFirstInStrip), at(kLastSlot));
    player.drag(at(kFirstSlot), at(kFirstInStrip));

    player.tap(picture("1d007_2a.png"));
    player.drag(inStrip(10007), at(kLeaderSlot));
    player.drag(at(kLeaderSlot), at(kFirstInStrip));
    player.expectText("No spare cards");
    // 22019 came in from the front of the strip, 21001 left the first slot and 10007 took the
    // leader's place; the other three are starting cards.
    const Ids edited{10007, 21002, 21003, 22019, 40001};
    EXPECT_EQ(teamIds(), edited);

    player.tap(picture("6b003_1.png"));
    player.expectGone(nodeOf<UICardManage>());
    // Leaving the screen has to release every face, or they would pile up with each visit.
    EXPECT_EQ(builtFaces(), 0);
    signInAgain();
    EXPECT_EQ(teamIds(), edited);
    EXPECT_EQ(ownPlayer()->leaderCardId, 10007);
}

TEST_F(TeamJourney, ATeamTakesTenCardsAndOneOfEachUniqueGroup) {
    player.device.screen = {960, 640};
    openTeamWith({22003, 22003, 22003, 22003, 22005, 40001, 21021, 21022, 25007});
    // A card marked for sale must lose that mark once it joins the team.
    ownPlayer()->cardToSell.add(ownPlayer()->getCardByCardID(21021));

    player.drag(inStrip(21021), at(kLastSlot));
    EXPECT_TRUE(ownPlayer()->cardToSell.cards.empty());
    // 21022 belongs to the same unique group as 21021, which is already in the team, so it is
    // refused and stays in the strip.
    player.drag(inStrip(21022), at(kLastSlot));
    player.expectText("It already has [Paladin].");
    player.wait(0.5f);
    player.screenshot("team-unique");
    player.tap(text(Text::Ok));
    player.drag(inStrip(40001), at(kLastSlot));
    player.expectText("only one of each strike");
    player.tap(text(Text::Ok));

    // Four starting cards and 21021 make five beside the leader; these five fill the team up to
    // ten.
    for (const int id : {22003, 22003, 22003, 22003, 22005})
        player.drag(inStrip(id), at(kLastSlot));
    player.drag(inStrip(25007), at(kLeaderSlot));
    player.expectText("The team is full");
    // A full team refuses an added card, but a drop on a taken slot is an exchange: 25007 goes in
    // and 21001 returns to the strip. The leader and ten cards make the eleven ids below.
    player.drag(inStrip(25007), at(kFirstSlot));
    EXPECT_EQ(teamIds(), (Ids{10001, 21002, 21003, 21021, 22003, 22003, 22003, 22003, 22005, 25007, 40001}));
    EXPECT_NEAR(cardFace(25007).spot()->x, at(kFirstSlot).x, 1);
    player.expect(inStrip(21001));
    player.wait(2);
    player.screenshot("team-full");
}

TEST_F(TeamJourney, LeavingWithAnEmptyTeamSavesNothingAndLeadsBack) {
    openTeamWith({}, [](localserver::Player& me) { me.level = 20; });
    // A sideways drag that begins on the leader turns to the next team, here the empty second one.
    player.dragBy(at(kLeaderSlot), {100, 0});
    EXPECT_EQ(game().curTeam, 2);

    player.tap("Team 3");
    player.screenshot("team-chooser");
    player.tap("Team 4");
    player.expectText("25th level unlocks Team 4!");
    player.tap("Team 2");
    EXPECT_EQ(teamIds(), Ids{});
    // Cards used in the first team are still spare for this one, so all five starting cards are on
    // offer.
    EXPECT_EQ(stripIds().size(), 5u);

    goTo(player, BarButton::Home);
    player.expectText("Your team needs a leader.");
    player.wait(2);
    player.screenshot("team-no-leader");
    player.tap(text(Text::Ok));
    player.expectScreen<UICardManage>();
    // The attack team is counted from 0 here, while curTeam counts from 1. It is still the first
    // team, because a team without a leader is not saved; once it has one, the second team is
    // stored as 1.
    EXPECT_EQ(server.player(kName).attackTeam, 0);

    player.drag(inStrip(10001), at(kLeaderSlot));
    goTo(player, BarButton::Home);
    player.wait(0.1f);
    EXPECT_EQ(server.player(kName).attackTeam, 1);
    EXPECT_EQ(server.player(kName).teams[1], Ids{10001});
}

TEST_F(TeamJourney, FiveHundredCardsScrollWithOnlyTheFacesInViewBuilt) {
    constexpr int kTeamFaces = 5, kCellsInView = 8;
    Ids ids;
    // Four runs of 18 neighbouring ids, each filled with 125 copies, make 500 cards of 72 kinds.
    // With the five starting cards that gives the 505 of the label.
    for (const int first : {21001, 22001, 25001, 26001}) {
        for (int copy = 0; copy < 125; ++copy)
            ids.push_back(first + copy % 18);
    }
    openTeamWith(ids, [](localserver::Player& me) { me.cardCapacity = 600; });
    player.expectText("Cards:505/600");
    // Faces in the strip are built a few at a time, so right after opening hardly more than the
    // team's own five exist.
    EXPECT_LE(builtFaces(), kTeamFaces + 2);

    const auto offset = [] { return strip().table().contentOffset().x; };
    // A long sideways drag on the strip scrolls it and must not lift a card into the team.
    player.drag(at({800, 200}), at({100, 200}));
    EXPECT_LT(offset(), -500);
    EXPECT_EQ(teamIds().size(), 5u);

    player.press(at({15, 200}));
    player.waitUntil("the strip has reached its end", [&] {
        // Checked at every poll, so the bound holds during the whole run and not only at its end.
        EXPECT_LE(builtFaces(), kTeamFaces + kCellsInView);
        return offset() == strip().table().minOffset().x;
    });
    player.release();
    player.screenshot("team-strip-loading");
    player.wait(1);
    // After a second at rest the cells in view have all got their faces, and cells scrolled past
    // have given theirs up.
    EXPECT_EQ(builtFaces(), kTeamFaces + std::ssize(strip().table().visibleCells()));

    player.tap(picture("1d008_0.png"));
    player.screenshot("team-filter-stars");
    // Slipping off a choice before letting go chooses nothing and leaves the popup open.
    player.press(at({448, 384}));
    player.moveTo(at({480, 600}));
    player.release();
    player.expect(nodeOf<UIScreening>());
    EXPECT_EQ(game().starFilter, ScreeningMenuTag::AllStars);
    player.tap(at({480, 600}));
    player.expectGone(nodeOf<UIScreening>());
    // Closing the popup without a choice keeps the place in the strip; choosing a filter returns
    // it to the start.
    EXPECT_LT(offset(), 0);
    player.tap(picture("1d007_3a.png"));
    EXPECT_EQ(offset(), 0);
}

TEST_F(TeamJourney, ThePopupShowsSkillsAndTheUpgradeLine) {
    openTeamWith({26016, 21021, 21021});
    player.tap(inStrip(21021));
    auto& popup = player.expectScreen<CardDetail>();
    player.expectText("Takes 2 less damage from ordinary attacks.");
    player.expectText("Limit: one per team");
    player.wait(1);
    player.screenshot("card-popup");

    player.tap("Mk IV");
    // The same popup turns to the other grade of the card, so the reference taken above remains in
    // use.
    EXPECT_EQ(popup.shownCard()->cardId, 21024);
    player.wait(1);
    player.dragBy(at({640, 150}), {0, 350});
    player.expectText(popup.shownCard()->description);
    player.screenshot("card-popup-upgraded");
    player.tap(at({640, 300}));
    player.expectGone(nodeOf<CardDetail>());

    player.tap(inStrip(26016));
    player.wait(1);
    player.screenshot("card-popup-link");
    player.tap("[" + game().GetCardInfoByID(29903)->Name + "]");
    EXPECT_EQ(player.expectScreen<CardDetail>().shownCard()->cardId, 29903);
    // Following the link must replace the card on show and not open a second popup over the first.
    EXPECT_EQ(nodeOf<CardDetail>().matches().size(), 1u);
}

TEST_F(TeamJourney, TheHandbookColoursWhatHasBeenCollected) {
    player.device.screen = {960, 640};
    // The cast holds because nodeOf<CCard> matches only such nodes, and at(0) throws if none is in
    // sight.
    const auto firstFace = [] { return static_cast<CCard*>(nodeOf<CCard>().nth(0).matches().at(0).node)->info(); };
    signIn([](localserver::Player& me) { me.collected.insert({10005, 22019}); });
    goTo(player, BarButton::Other);
    player.tap("Handbook");
    // The two ids added in the seed and the five starting cards.
    player.expectText("Collected:7/");
    player.wait(1);
    player.screenshot("handbook");

    player.tap(picture("1d007_3a.png"));
    player.tap(picture("1d008_0.png"));
    player.tap(picture("1d017_5.png"));
    EXPECT_EQ(firstFace().cardId, 21021);
    // The handbook lists cards that were never collected too, and marks them as not owned.
    EXPECT_FALSE(firstFace().owned);
    player.tap(picture("1d009_0.png"));
    player.wait(1);
    player.screenshot("handbook-filter");
    player.tap(picture("1d015_2a.png"));
    EXPECT_EQ(firstFace().cardId, 22019);
    EXPECT_TRUE(firstFace().owned);

    player.tap(nodeOf<CCard>().nth(1));
    EXPECT_EQ(player.expectScreen<CardDetail>().shownCard()->cardId, 22020);
    player.tap(at({20, 300}));
    player.tap(picture("6b003_1.png"));
    player.expectGone(nodeOf<ArmyGuide>());
}

}  // namespace
}  // namespace kvor
