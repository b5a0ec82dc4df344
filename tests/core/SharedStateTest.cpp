#include "cards/card.h"
#include "core/LocalRecord.h"
#include "core/platform/CredentialStore.h"
#include "core/player/userManager.h"
#include "engine/io/Files.h"
#include "tests/support/GameFixture.h"

namespace kvor {
namespace {

using SharedStateTest = support::GameFixture;

TEST_F(SharedStateTest, EnergyGrowsOnASixMinuteGridUpToItsMaximum) {
    const struct {
        int before, elapsed, after, carried;
    } cases[] = {{10, 360, 10, 360}, {10, 361, 11, 1}, {10, 725, 12, 5}, {99, 3600, 100, 0}, {150, 400, 150, 40}};
    UserInfo& player = signIn();
    for (const auto& each : cases) {
        player.setEnergy(each.before);
        game().lastEnergyTick = now() - each.elapsed;
        game().AddEnergyEvery5Minutes();
        EXPECT_EQ(player.getEnergy(), each.after) << each.elapsed;
        EXPECT_EQ(now() - game().lastEnergyTick, each.carried) << each.elapsed;
    }
}

TEST_F(SharedStateTest, MidnightResetsTheDailyCounters) {
    signIn();
    game().shoppingGoods = {{.baseGoldPrice = 20, .goldPrice = 80, .boughtToday = 3}};
    game().drawCards = {{.lastFreeTime = now(), .freeUsed = 2}};
    missionInfo& mission = *GlobalData::GetMissionInfoByIds(1);
    mission.attacksUsed = mission.resetsToday = 4;

    sandbox.moveClock(12 * 3600 - 1);
    game().ResetDataAt24OClock();
    EXPECT_EQ(mission.attacksUsed, 4);

    sandbox.moveClock(1);
    game().ResetDataAt24OClock();
    EXPECT_EQ(mission.attacksUsed + mission.resetsToday, 0);
    EXPECT_EQ(game().shoppingGoods[0].goldPrice, 20);
    EXPECT_EQ(game().shoppingGoods[0].boughtToday, 0);
    EXPECT_EQ(game().drawCards[0].freeUsed, 0);
    EXPECT_EQ(game().drawCards[0].lastFreeTime, now() - 864000);

    mission.attacksUsed = 1;
    game().ResetDataAt24OClock();
    EXPECT_EQ(mission.attacksUsed, 1) << "once a day";
}

TEST_F(SharedStateTest, LogoutForgetsTheAccountButNotTheDevice) {
    GlobalData& state = game();
    state.isLoggedIn = true;
    state.reSignText = "n:reSign";
    state.collectedCardIds = {20001};
    state.mailList.resize(1);
    state.teamPrices.resize(1);
    state.pendingPvpRounds.resize(1);
    state.videoRounds[1] = {};
    state.setRound(7);
    state.gameServerPort = 9000;

    state.CleanData();
    EXPECT_FALSE(state.isLoggedIn);
    EXPECT_EQ(state.reSignText, "");
    EXPECT_TRUE(state.collectedCardIds.empty() && state.mailList.empty() && state.teamPrices.empty());
    EXPECT_TRUE(state.pendingPvpRounds.empty() && state.videoRounds.empty());
    EXPECT_EQ(state.getRound(), 1);
    EXPECT_EQ(state.gameServerPort, 9000);
    EXPECT_FALSE(state.cardTable.empty());
}

TEST_F(SharedStateTest, APageSwitchClosesAllButTheKeptScreens) {
    const Weak<Layer> bar = showScreen(Layer::create(), {}, ScreenKey::BottomBar);
    const Weak<Layer> home = showScreen(Layer::create(), {}, ScreenKey::Home);
    EXPECT_EQ(game().getTopLayer(), home.get());

    closeScreensExcept(Keep::BarAndBanner);
    EXPECT_FALSE(home);
    EXPECT_EQ(findScreen(ScreenKey::Home), nullptr);
    EXPECT_EQ(findScreen(ScreenKey::BottomBar), bar.get());
    EXPECT_EQ(runningScene().children().size(), 1u);
}

TEST_F(SharedStateTest, TeamsShareTheOwnedCopies) {
    const int id = game().cardTable.findIf([](const xmlCard& record) { return record.ID / 10000 == 2; })->ID;
    UserInfo& player = signIn();
    EXPECT_FALSE(player.initWithID(7));
    ASSERT_TRUE(player.initWithID(id) && player.initWithID(id));

    player.putCardsFromHandsToTeam({id, 7, id, id}, 0);
    player.putCardsFromHandsToTeam({id}, UserInfo::kTeamSlots);
    ASSERT_EQ(player.currentTeam().size(), 2);
    EXPECT_NE(player.currentTeam().unit(0), player.currentTeam().unit(1));

    player.removeCard(player.getCardByCardID(id));
    EXPECT_EQ(player.currentTeam().size(), 1);
    EXPECT_EQ(player.numOfCardInHand(CardType::Unit), 1);
    player.removeWithID(id);
    EXPECT_EQ(player.getCardByCardID(id), nullptr);
}

TEST_F(SharedStateTest, BattleSettingsBelongToTheAccount) {
    signIn("Ann").userId = 5'000'000'000;
    settings().loadData();
    settings().fightSpeed = 2;
    settings().isMusicOn = false;
    settings().saveData();
    EXPECT_EQ(LocalRecord::convertKey("fightSpeed"), "5000000000_fightSpeed");

    userManager::getSingle()->del("Ann");
    settings().loadData();
    EXPECT_EQ(settings().fightSpeed, 1);
    EXPECT_FALSE(settings().isMusicOn);

    signIn("Ann").userId = 5'000'000'000;
    settings().loadData();
    EXPECT_EQ(settings().fightSpeed, 2);
}

TEST_F(SharedStateTest, SettingsThatWereNeverLoadedAreNotSaved) {
    settings().loadData();
    settings().lastServerID = 4;
    LocalRecord::deleteInstance();

    EXPECT_FALSE(settings().isSoundOn);
    LocalRecord::deleteInstance();

    settings().loadData();
    EXPECT_EQ(settings().lastServerID, 4);
    EXPECT_TRUE(settings().isSoundOn);
}

TEST_F(SharedStateTest, ThePasswordMovesOutOfAnOldAccountFile) {
    const std::string file = sandbox.folder() + "user.bat";
    ASSERT_TRUE(files::writeAtomically(file, "ann\nsecret"));
    game().ReadBinary();
    EXPECT_EQ(files::read(file), "ann\n");

    game().accountPassword.clear();
    game().ReadBinary();
    EXPECT_TRUE(game().hasSavedAccount);
    EXPECT_EQ(game().accountPassword, "secret");

    game().deleteSavedAccount();
    game().ReadBinary();
    EXPECT_FALSE(game().hasSavedAccount);
    EXPECT_FALSE(credentialStore().find("ann"));
}

}  // namespace
}  // namespace kvor
