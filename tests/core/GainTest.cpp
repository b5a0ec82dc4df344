#include "tests/core/TableFixture.h"

namespace kvor {
namespace {

using enum GainDisplay;

class GainTest : public support::TableFixture {
protected:
    GainTest() {
        loadTable("xml/MessionInfo.xml", "<Mession><ID>4</ID><GrowId>23</GrowId><Name>Ridge</Name></Mession>");
        signIn();
        const std::pair<int, const char*> texts[] = {
            {20066, "h"},   {20067, "m"},   {20068, "Get "}, {20070, "At "}, {20119, "unbound"}, {20248, ":"},
            {35002, "two"}, {35003, "3rd"}, {35010, "ten"},  {35020, "("},   {35021, ")"}};
        for (const auto& [number, words] : texts)
            game().literalTable.set(number, words);
        game().gainStates[kRechargeCountKey] = "2";
    }

    static Gain row(const std::string& kind, const std::string& state) {
        game().gainStates[kind] = state;
        return {.Title = "T#t", .Des = kind, .Content1 = "A#B#C#D", .LoginProgress = "P#Q#R", .Anim = 3};
    }
};

TEST_F(GainTest, EachKindBuildsItsTexts) {
    const struct {
        const char* kind;
        const char* state;
        GainDisplay display;
        const char* content;
        const char* progress;
    } cases[] = {
        {"loginGrainMoney", "1$500", Claimable, "A#B#C#D", ""},
        {"loginGrainGold", "1$5", Claimable, "A#B#C#D", ""},
        {"loginGrainRank", "1$500$7", Claimable, "A7B500C", ""},
        {"level", "5$10$100$0$0$0", Pending, "A#B#C#D100[/1a009] ", "P5Q10"},
        {"level", "10$10$0$30$2$20001", Claimable, "A#B#C#D[|20001|] 30[/1a008]2[/1a015]", "P10Q10"},
        {"level", "10$10$0$0$0$0", Claimable, "", "P10Q10"},
        {"energyGrain", "0$12$14$3$20$0$0$50$0$0", Pending, "A12B14C50D", "3h"},
        {"energyGrain", "0$12$14$0$20$0$0$50$0$0", Pending, "A12B14C50D", "20m"},
        {"energyGrain", "1$12$14$3$20$0$0$50$0$0", Claimable, "A12B14C50D", ""},
        {"tournamentGrain", "1$8$60", Claimable, "A8B60C", ""},
        {"bindGrain", "0$4$50", Pending, "A#B#C#D", "P4Q"},
        {"bindGrain", "1$4$50", Pending, "A#B#C#D", "unbound"},
        {"bindGrain", "2$4$50", Claimable, "A#B#C#D", "P4Q"},
        {"fixGrain", "1$25", Claimable, "A25B", ""},
        {"rechargeGainTime", "2$29$100", Claimable, "A#B#C#D", "P29Q"},
        {"firstRecharge", "1$20001", Claimable, "A#B#C#D|20001|", "P2Q"},
        {"recharge3", "0$40$0$0$0", Pending, "A40[/1a008]", "P2Q3R"},
        {"DailyArena", "1$3", Pending, "A3B", "P1Q3"},
        {"DailyArena", "3$3", Claimable, "A3B", "P3Q3"},
        {"mission", "4$0$0$9$0$0$0", Pending, "A#B#C#D9[/1a008]", "P(two3rd):RidgeQ"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(format("%s %s", expected.kind, expected.state));
        Gain gain = row(expected.kind, expected.state);
        EXPECT_EQ(gain.manageGainInfo(), expected.display);
        EXPECT_EQ(gain.contentText, expected.content);
        EXPECT_EQ(gain.progressText, expected.progress);
        EXPECT_EQ(gain.titleText, gain.Des == "level" ? "T10t" : "T#t");
    }
    EXPECT_EQ(game().monthlyChargeDays, 29);
}

TEST_F(GainTest, RowsWithoutAUsableStateAreHidden) {
    const std::pair<const char*, const char*> cases[] = {
        {"loginGrainMoney", ""},  {"loginGrainMoney", "0$500"}, {"level", "5$10$100"},
        {"tournamentGrain", "0"}, {"bindGrain", "0"},           {"bindGrain", "3$4$50"},
        {"fixGrain", "-1$5"},     {"firstRecharge", "-1$5"},    {"rechargeGainTime", "0$0$100"},
        {"DailyArena", "-1$3"},   {"unknown", "1$1"},           {"mission", "99$1$0$0$0$0$0"},
    };
    for (const auto& [kind, state] : cases)
        EXPECT_EQ(row(kind, state).manageGainInfo(), Hidden) << kind << ' ' << state;
}

TEST_F(GainTest, MissingGapsAndAZeroAimDoNoHarm) {
    Gain gain = row("DailyArena", "0$0");
    gain.Content1 = "Fight ";
    gain.LoginProgress = "";
    gain.Diamond = 5;
    gain.Money = 70;
    EXPECT_EQ(gain.manageGainInfo(), Claimable);
    EXPECT_EQ(gain.progressRatio, 1);
    EXPECT_EQ(gain.contentText, "Fight 0");
    EXPECT_EQ(gain.rewardText, "Get 5[/1a008] 70[/1a009]");
}

TEST_F(GainTest, AnAchievementShowsItsCurrentLevel) {
    const auto level = [](const char* words, int target) {
        return format("<Grow><Des>%s</Des><Obj>win:%d</Obj><GainGold>5</GainGold></Grow>", words, target);
    };
    const auto literals = game().literalTable;
    loadTable("xml/Result.xml", "<Result><ID>3</ID>" + level("first", 10) + level("second", 40) + "</Result>");
    game().literalTable = literals;
    AchievementGain& achievement = *game().achievementTable.find(3);

    const struct {
        const char* state;
        bool claimable;
        int completed;
        const char* texts;
        float ratio;
    } cases[] = {
        {"1$0", false, 0, "first|Get 5[/1a008]|At 0/10", 0},
        {"1$0$50$10", true, 1, "first|Get 50[/1a008]|At 10/10", 1},
        {"0$1$80$10", false, 1, "second|Get 80[/1a008]|At 10/40", 0.25f},
        {"1$2$0$0", false, 2, "second||", 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.state);
        game().gainStates["Achievement3"] = expected.state;
        EXPECT_EQ(achievement.achievementState(), expected.claimable);
        EXPECT_EQ(achievement.completedCount, expected.completed);
        EXPECT_EQ(achievement.levelText + '|' + achievement.rewardText + '|' + achievement.progressText,
                  expected.texts);
        EXPECT_EQ(achievement.progressRatio, expected.ratio);
    }
}

}  // namespace
}  // namespace kvor
