#include "collection/team/UICardManageTeamSelect.h"
#include "tests/support/ServiceFixture.h"

namespace kvor {
namespace {

class TeamChooser : public support::ServiceFixture {
protected:
    TeamChooser() {
        game().teamCount = 2;
        showScreen(Node::create(), {}, ScreenKey::Arena);
        chooser->initWithTeamSelect();
        runningScene().addChild(chooser, ZOrder::Dialog, Tag::TeamChoice);
    }

    void enlist(int cardId, int team) {
        player.initWithID(cardId);
        player.putCardsFromHandsToTeam({cardId}, team);
    }

    UserInfo& player = signIn();
    Ref<UICardManageTeamSelect> chooser = UICardManageTeamSelect::create();
};

TEST_F(TeamChooser, TheArenaWantsALeaderAndAUnit) {
    for (const auto& [missing, cardId] : {std::pair{"Leader", 10001}, {"Unit", 21001}}) {
        tap("Team 2");
        advance(1);
        EXPECT_TRUE(support::Target(format("Team 2 has no %s card", missing)).spot());
        tap(text(Text::Ok));
        EXPECT_EQ(game().pvpTeam, 0);
        enlist(cardId, 1);
    }
    tap("Team 2");
    EXPECT_EQ(game().pvpTeam, 1);
    EXPECT_FALSE(chooser->isRunning());
}

TEST_F(TeamChooser, ABoughtTeamIsTakenIntoUse) {
    enlist(10001, 2);
    enlist(21001, 2);
    player.setMoney(70);

    service().BuyTeamOK({{"result", 0}, {"gold", 5}});

    EXPECT_EQ(player.getGold(), 5);
    EXPECT_EQ(player.getMoney(), 70);
    EXPECT_EQ(game().teamCount, 3);
    EXPECT_EQ(game().pvpTeam, 2);
}

}  // namespace
}  // namespace kvor
