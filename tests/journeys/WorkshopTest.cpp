/*
 * Plays through the workshop's pages for upgrading, selling, composing and copying cards. A player
 * is seeded with spare cards and signed in, cards are dragged from the strip at the bottom into
 * the work area, and a button starts the action. The outcome is then compared on both sides, in
 * the game's own data and in the server's, since the two must agree after each action. Some tests
 * edit the server's player midway, which leaves the game with outdated figures until it asks
 * again.
 */
#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "collection/produce/CardFragment.h"
#include "collection/produce/UICardManageCompose.h"
#include "collection/produce/UICardManageSell.h"
#include "collection/produce/UICardManageUpgrade.h"
#include "collection/produce/UICopy.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CCard.h"
#include "home/unlock/UnLockLeader.h"
#include "server/Service.h"
#include "tests/support/CardSight.h"
#include "tests/support/Journey.h"
#include "tests/support/Lobby.h"

namespace kvor {
namespace {

using namespace support;
using Ids = std::vector<int>;

// An upgrade turns the first of these into the second.
constexpr int kGrenadier = 22001, kShockGrenadier = 22002, kMedic = 21004, kHomeGuard = 21009, kWarden = 21011;
constexpr int kReconnect = 20114;
// Window coordinates with y growing upwards, so the work area lies above the strip.
constexpr Point kWorkArea{480, 560};
constexpr Point kStrip{480, 200};

class WorkshopJourney : public Journey {
protected:
    // Ends on the upgrade page, from which the tests reach the others by their tabs. The second
    // argument adjusts the player beyond the cards.
    void openWorkshopWith(const Ids& spareCards, const Seed& more = {}) {
        signInWithCards(spareCards, more);
        goTo(player, BarButton::Cards);
        player.tap(picture("1d002_1.png"));
        player.expectScreen<UICardManageUpgrade>();
    }

    // The search is limited to the strip, so a copy that already lies in the work area is not
    // picked up.
    void choose(int cardId) { player.drag(cardFace(cardId).within(findInSight<CardStrip>()), kWorkArea); }

    // Opens the page by the service call itself, not by a button; the pause leaves time for the
    // reply.
    void openCopyPage() {
        service().CopyCardTime();
        player.wait(0.5f);
        player.expectScreen<UICopy>();
    }

    static void grenadierInTeam(localserver::Player& me) { me.teams[0].push_back(kGrenadier); }
    // Sorted because the two sides need not keep the same order. Duplicates stay, so a copy
    // missing on one side shows up.
    static Ids owned() { return sorted(idsOf(ownPlayer()->ownedCards.cards)); }
    Ids ownedOnServer() { return sorted(server.player(kName).cards); }

    // Takes any range of card pointers, none of them null, and keeps order and duplicates.
    static Ids idsOf(const auto& cards) {
        Ids ids;
        for (const card* each : cards)
            ids.push_back(each->cardId);
        return ids;
    }
    static Ids sorted(Ids ids) {
        std::ranges::sort(ids);
        return ids;
    }

    const Target upgradeButton = picture("1d012_a.png");
    const Target sellButton = picture("1d011_a.png");
    const Target quickAddButton = picture("1d011_c.png");
    // Compared unsorted, so the order of the team counts too.
    const Ids upgradedTeam{10001, 21001, 21002, 21003, kShockGrenadier, 40001};
};

TEST_F(WorkshopJourney, ATeamCardThatLacksACopyIsCopiedAndUpgraded) {
    openWorkshopWith({kGrenadier, kMedic, kMedic, kHomeGuard, 21015}, grenadierInTeam);
    player.tap(upgradeButton);
    player.expectText("Drag a card up");
    choose(kGrenadier);
    player.wait(2.5f);
    player.screenshot("upgrade-chosen");

    // There is one grenadier and no second to use up, so this press has to make the copy as well.
    player.tap(upgradeButton);
    player.wait(0.5f);
    player.screenshot("upgrade-sparks");
    // Choosing another card and pressing again while the sparks fly must not disturb the running
    // upgrade: the team expected below differs by the grenadier alone.
    choose(kMedic);
    player.tap(upgradeButton);
    player.expectText("Upgrade complete");
    player.wait(0.6f);
    player.screenshot("upgrade-done");

    EXPECT_EQ(ownPlayer()->getFragment(), 20);
    EXPECT_EQ(ownPlayer()->getMoney(), 2500);
    EXPECT_EQ(idsOf(ownPlayer()->currentTeam().getAllCard()), upgradedTeam);
    EXPECT_EQ(server.player(kName).teams[0], upgradedTeam);
    EXPECT_EQ(owned(), ownedOnServer());
}

TEST_F(WorkshopJourney, LeavingDuringTheAnimationKeepsTheUpgrade) {
    openWorkshopWith({kGrenadier, kGrenadier}, grenadierInTeam);
    choose(kGrenadier);
    player.tap(upgradeButton);
    // The armature on screen shows that the animation is running, which is the moment to leave.
    player.expectScreen<Armature>();
    goTo(player, BarButton::Home);
    player.wait(0.5f);

    // The page that would report the result is gone, so no notice may turn up over the home page.
    EXPECT_FALSE(runningScene().childByTag(Tag::Notice));
    EXPECT_EQ(server.player(kName).teams[0], upgradedTeam);
    EXPECT_EQ(owned(), ownedOnServer());
}

TEST_F(WorkshopJourney, AnUpgradeWhoseReplyWasLostIsAppliedAfterReconnecting) {
    openWorkshopWith({kGrenadier, kGrenadier}, grenadierInTeam);
    choose(kGrenadier);
    // The upgrade is carried out on the server while the game never hears of it.
    server.withholdReply("upCardOK");
    player.tap(upgradeButton);
    // Gives the request time to arrive; cutting at once could lose the request instead of the
    // reply.
    player.wait(1);
    server.cutConnections();
    player.expectText(text(kReconnect), 25);
    player.tap(text(kReconnect));
    player.wait(5);

    EXPECT_EQ(idsOf(ownPlayer()->currentTeam().getAllCard()), upgradedTeam);
    EXPECT_EQ(server.player(kName).teams[0], upgradedTeam);
    EXPECT_EQ(owned(), ownedOnServer());
}

TEST_F(WorkshopJourney, ShortagesAndRefusalsLeaveTheUpgradeUsable) {
    player.device.screen = {960, 640};
    openWorkshopWith({kGrenadier, kHomeGuard, 21015}, [](localserver::Player& me) { me.money = 5000; });
    choose(21015);
    player.wait(1);
    player.screenshot("upgrade-too-dear");
    player.tap(upgradeButton);
    player.expectText(text(Text::NoMoneyTitle));
    player.wait(0.5f);
    player.screenshot("upgrade-no-money");
    player.tap(picture("1a026_1a.png"));

    // Changed on the server alone: the game still counts on its old fragments, sends the request
    // and is refused.
    server.editPlayer(kName, [](localserver::Player& me) { me.fragments = 0; });
    choose(kGrenadier);
    player.tap(upgradeButton);
    player.tap(text(Text::Ok));
    // The refusal must clear the pending action, or the next upgrade could not start.
    EXPECT_EQ(game().cardActionContext, CardActionContext::None);

    choose(kHomeGuard);
    player.tap(upgradeButton);
    player.expectText("Not Enough Fragments");
    player.wait(0.5f);
    player.screenshot("upgrade-no-fragments");
    // The page has a "Sell" of its own, so the one beside Cancel is singled out.
    player.tap(Target("Sell").nearest(text(Text::Cancel)));
    player.expectScreen<UICardManageSell>();
}

TEST_F(WorkshopJourney, SpareCardsAreSoldForFragments) {
    openWorkshopWith({21006, 21007, 21008, 21013, 22003, 22005, 21015, kShockGrenadier, 21001, kGrenadier, kMedic,
                      kMedic, kMedic, kWarden, kHomeGuard},
                     grenadierInTeam);
    player.tap("Sell");
    // A reference, so the later checks see the current contents and not a copy from before the
    // choices.
    const CardArray& chosen = ownPlayer()->cardToSell.cards;
    choose(kHomeGuard);
    choose(kWarden);
    // Taking the warden back matters for the next step, which must not add it again.
    player.drag(cardFace(kWarden), kStrip);
    player.tap(quickAddButton);
    // Cheapest first; no team card, standard issue, upgraded card or card that was taken back.
    EXPECT_EQ(idsOf(chosen), (Ids{kHomeGuard, kMedic, kMedic, kMedic, 22003, 21006, 21007, 21008, 22005, 21013}));
    // Eight counts different cards, not copies: the ten chosen are eight kinds, with the medic
    // there three times. The warden would be the ninth.
    choose(kWarden);
    player.expectText("up to eight");

    // The choice has to survive a visit to another page, since it is sold right after without
    // choosing again.
    player.tap("Upgrade");
    player.tap("Sell");
    player.wait(2);
    player.screenshot("sale-chosen");
    player.tap(sellButton);
    player.expectText("Sell them anyway?");
    player.wait(0.5f);
    player.screenshot("sale-warning");
    player.tap(text(Text::Ok));
    player.expectText("Cards sold");
    player.expectText("160");
    player.screenshot("sale-done");
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(owned(), ownedOnServer());
}

TEST_F(WorkshopJourney, ACardPulledFarDownLeavesTheSaleAreaOneCopyAtATime) {
    openWorkshopWith({kHomeGuard, kHomeGuard});
    player.tap("Sell");
    const CardArray& chosen = ownPlayer()->cardToSell.cards;
    choose(kHomeGuard);
    choose(kHomeGuard);
    ASSERT_EQ(chosen.size(), 2u);

    // Both end above the strip.
    player.dragBy(cardFace(kHomeGuard), {0, -120});
    EXPECT_EQ(chosen.size(), 2u);
    player.dragBy(cardFace(kHomeGuard), {0, -160});
    EXPECT_EQ(chosen.size(), 1u);
    player.expect(cardFace(kHomeGuard).within(findInSight<CardStrip>()));
}

TEST_F(WorkshopJourney, FragmentsAreComposedIntoACard) {
    openWorkshopWith({}, [](localserver::Player& me) {
        me.fragments = 30;
        // Nine and eight of 30 lie on either side of the limit for filling up with general
        // fragments, of which there are 30.
        me.cardFragments.counts = {{kHomeGuard, 9}, {kWarden, 8}, {21013, 31}, {21015, 12}, {21021, 80}};
    });
    player.tap("Compose");
    player.expectText("Have:9/30");
    player.wait(0.5f);
    player.screenshot("compose-grid");
    // Several things on the page read "Compose"; the count beside a button tells which card it
    // belongs to.
    const auto compose = [&](const char* count) { player.tap(Target("Compose").nearest(count)); };

    player.tap(nodeOf<CardFragment>().nth(1));
    EXPECT_EQ(player.expectScreen<CardDetail>().shownCard()->cardId, kWarden);
    player.wait(1);
    player.tap(Point{20, 620});
    player.expectGone(nodeOf<CardDetail>());

    // The 22 missing are fewer than the 30 general fragments, yet eight of the card's own are too
    // few to begin with.
    compose("Have:8/30");
    player.expectText("Not Enough Fragments");
    player.wait(0.5f);
    player.screenshot("compose-hint");
    player.tap(text(Text::Ok));

    compose("Have:9/30");
    player.expectText("You have 30.");
    player.wait(0.5f);
    player.screenshot("compose-general");
    player.tap(text(Text::Ok));
    player.expectScreen<UnLockLeader>();
    player.wait(3);
    player.screenshot("compose-reveal");
    // The home guard lacked 21 of 30, so 30 - 21 = 9 general fragments are left. Its own are used
    // up, which leaves four of the five seeded kinds.
    EXPECT_EQ(ownPlayer()->getFragment(), 9);
    EXPECT_EQ(game().composeCards.size(), 4u);
    EXPECT_EQ(owned(), ownedOnServer());

    player.tap(Point{20, 620});
    player.expectGone(nodeOf<UnLockLeader>());
    goTo(player, BarButton::Other);
    player.tap("Handbook");
    player.tap(picture("1d007_3a.png"));
    player.tap(picture("1d008_0.png"));
    player.tap(picture("1d017_3.png"));
    // Matches a face by card and by whether it is shown as owned; nodes of other types fail the
    // cast and are passed over. The values are captured by copy because the target outlives this
    // call.
    const auto handbookFace = [](int cardId, bool coloured) {
        return Target{"the face of " + std::to_string(cardId), [=](Node& node) {
                          const auto* face = dynamic_cast<CCard*>(&node);
                          return face && face->info().cardId == cardId && face->info().owned == coloured;
                      }};
    };
    // The composed card now counts as owned, while the one that was merely looked at and refused
    // does not.
    player.expect(handbookFace(kHomeGuard, true));
    player.expect(handbookFace(kWarden, false));
}

TEST_F(WorkshopJourney, TheHintLeadsToTheMissionThatDropsTheFragments) {
    openWorkshopWith({}, [](localserver::Player& me) { me.campaign.latestMission = 48; });
    player.tap("Compose");
    player.expectText("No fragments of a particular card yet");
    player.screenshot("compose-empty");

    const auto& missions = *game().missionTable.find(2);
    // Takes the first mission whose reward is a known card. Both this search and the lookup above
    // are dereferenced unchecked, so the table must hold such a mission.
    const XmlMission& mission = *std::ranges::find_if(missions, [](const XmlMission& each) {
        return game().GetCardInfoByID(GlobalData::string2int(each.RwCard)) != nullptr;
    });
    server.editPlayer(kName, [&](localserver::Player& me) { me.cardFragments[std::stoi(mission.RwCard)] = 1; });
    // Leaving the page and coming back makes it show the fragment just added on the server.
    player.tap("Sell");
    player.tap("Compose");
    // The total is left out because it depends on the card that the search found.
    player.tap(Target("Compose").nearest("Have:1/"));
    player.expectText(mission.Name);
    player.wait(0.5f);
    player.screenshot("compose-mission");
    player.tap(text(Text::Go));
    player.waitUntil("the campaign is open", [] { return currentPage() == eUIController::Campaign; });
    EXPECT_EQ(game().currentChapter, 1);
}

TEST_F(WorkshopJourney, ACopyStartsACoolDownThatGoldOrTimeEnds) {
    openWorkshopWith({21007, 21007}, [](localserver::Player& me) { me.fragments = 100; });
    const auto copy = [&] {
        choose(21007);
        player.tap(picture("1d023.png"));
        player.expectText("Card copied");
    };
    openCopyPage();
    copy();
    // Two were seeded and one was copied. The copy costs 40 of the 100 fragments.
    player.expectText("x3");
    player.wait(0.6f);
    player.screenshot("copy-done");
    EXPECT_EQ(ownPlayer()->getFragment(), 60);

    // The open page learns of the cool-down when it tries again.
    choose(21007);
    player.tap(picture("1d023.png"));
    // Cut short to match any second from 9:50 to 9:59, as the clock is running.
    player.expectText("00:09:5");
    player.wait(2);
    player.screenshot("copy-cool-down");
    player.tap(picture("1d024.png"));
    player.wait(0.5f);
    player.screenshot("copy-reset");
    player.tap(text(Text::Ok));
    player.expectText("You can copy again");
    EXPECT_EQ(ownPlayer()->getGold(), 0);
    copy();
    EXPECT_EQ(owned(), ownedOnServer());

    // Of a cool-down of about 600 seconds, moving the end 585 forward leaves some 15: enough to
    // find the reset button still there, and short enough to wait out.
    server.editPlayer(kName, [](localserver::Player& me) { me.copyReadyAt -= 585; });
    openCopyPage();
    player.tap(picture("1d024.png"));
    player.tap(text(Text::Ok));
    player.expectText(text(Text::NoGoldTitle));
    // With no gold the reset is refused, so the copy button comes back through time alone.
    player.expect(picture("1d023.png"));
}

}  // namespace
}  // namespace kvor
