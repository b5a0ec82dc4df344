#include "cards/card.h"
#include "tests/support/ServiceFixture.h"

namespace kvor {
namespace {

constexpr int kGrenadier = 22001, kShockGrenadier = 22002;
constexpr auto kUpgraded = "n:upCardOK,result:0,addCards:22002,delCards:22001|22001,money:70";

/// No page is open, as after a reconnect.
class WorkshopReplies : public support::ServiceFixture {
protected:
    CardArray giveGrenadiers(int copies) {
        for (int copy = 0; copy < copies; ++copy)
            player.initWithID(kGrenadier);
        return player.ownedCards.cards;
    }

    UserInfo& player = signIn();
};

TEST_F(WorkshopReplies, TheUpgradedCardJoinsTheFirstTeamThatLostACopy) {
    const CardArray copies = giveGrenadiers(3);
    player.teamZones[1].add(copies[2]);
    player.teamZones[3].add(copies[1]);
    player.teamZones[7].add(copies[0]);

    service().callBack(kUpgraded);

    EXPECT_EQ(parseMessageText(nextRequest()).text("array"), "|;22001|;|;22002|;|;|;|;|;|;|;");
    EXPECT_EQ(player.ownedCards.cards.size(), 2u);
    EXPECT_EQ(player.getMoney(), 70);
}

TEST_F(WorkshopReplies, AnUpgradeOfSpareCopiesLeavesTheTeamAlone) {
    player.teamZones[0].add(giveGrenadiers(3)[2]);
    game().collectedCardIdsLoaded = true;
    game().collectedCardIds = {kShockGrenadier};

    service().callBack(kUpgraded);

    EXPECT_EQ(player.teamZones[0].size(), 1);
    EXPECT_EQ(player.benchZone.cards.back()->cardId, kShockGrenadier);
    EXPECT_EQ(game().collectedCardIds.size(), 1u);
}

TEST_F(WorkshopReplies, ASaleTakesTheChosenCardsOnlyWhenItTellsTheFragments) {
    player.cardToSell.add(giveGrenadiers(2)[0]);
    service().callBack("n:sellCardOK,result:0");
    EXPECT_EQ(player.ownedCards.cards.size(), 2u);

    service().callBack("n:sellCardOK,result:0,fragment:5");
    EXPECT_EQ(player.ownedCards.cards.size(), 1u);
    EXPECT_TRUE(player.cardToSell.cards.empty());
    EXPECT_EQ(player.getFragment(), 5);
}

TEST_F(WorkshopReplies, ARefusalEndsTheCopyAndUpgradeChainAndIsReported) {
    for (const char* refusal : {"n:CopyCardOK,result:10006", "n:upCardOK,result:30022"}) {
        game().cardActionContext = CardActionContext::Upgrade;
        service().callBack(refusal);
        advance(1);
        EXPECT_EQ(game().cardActionContext, CardActionContext::None) << refusal;
        tap(text(Text::Ok));
    }
}

TEST_F(WorkshopReplies, ShortRecordsAndUnknownCardsAreDropped) {
    service().callBack("n:composeCardOK,result:0,cardID:99999,SpecialFragment:10001$5|10002$0|10003|99999$4");
    service().callBack("n:CopyCardOK,result:0,c:99999,f:3");

    ASSERT_EQ(game().composeCards.size(), 1u);
    EXPECT_EQ(game().composeCards[0].fragments, 5);
    EXPECT_TRUE(player.ownedCards.cards.empty());
}

TEST_F(WorkshopReplies, TheCoolDownShowsAsSentAndThenCountsDown) {
    game().guideMark = ~0;
    const auto shows = [](const support::Target& target) { return target.spot().has_value(); };
    const support::Target copyButton = support::picture("1d023.png");

    service().callBack("n:CopyCardTimeOK,result:0,t:0|90|0");
    EXPECT_TRUE(shows("00:90:00"));
    advance(1.2f);
    EXPECT_TRUE(shows("01:29:59"));

    service().callBack("n:CopyCardTimeOK,result:0,t:0|0|0");
    EXPECT_FALSE(shows(copyButton));
    advance(1.2f);
    EXPECT_TRUE(shows(copyButton));

    service().callBack("n:CopyCardTimeOK,result:0,t:1|2");
    EXPECT_TRUE(shows(copyButton));
}

}  // namespace
}  // namespace kvor
