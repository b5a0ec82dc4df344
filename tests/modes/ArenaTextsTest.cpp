/*
 * Checks two arena rules at the edges of their ranges: the wording of a report's age and the price
 * of resetting the day's attempts.
 */
#include "modes/arena/ArenaCommon.h"
#include "modes/common/FightChecks.h"
#include "tests/support/GameFixture.h"

namespace kvor {
namespace {

using ModeRules = support::GameFixture;

constexpr std::time_t kMinutes = 60;
constexpr std::time_t kHours = 60 * kMinutes;
constexpr std::time_t kDays = 24 * kHours;

// Units are cut to whole ones: 30 minutes 59 seconds still reads as 30 minutes, and one second
// under two minutes is "Just now".
TEST_F(ModeRules, AReportSaysHowLongAgoInItsLargestWholeUnit) {
    const std::pair<std::time_t, const char*> cases[] = {
        {10 * kDays, "10 d ago"},
        {kDays, "1 d ago"},
        {kDays - 1, "23 h ago"},
        {3 * kHours + 20 * kMinutes, "3 h ago"},
        {45 * kMinutes, "Half an hour ago"},
        {31 * kMinutes, "Half an hour ago"},
        {30 * kMinutes + 59, "30 minutes ago"},
        {10 * kMinutes, "10 minutes ago"},
        {2 * kMinutes, "2 minutes ago"},
        {2 * kMinutes - 1, "Just now"},
        {0, "Just now"},
    };
    for (const auto& [age, expected] : cases)
        EXPECT_EQ(ageText(age), expected) << age;
}

// The price is 20 * (resets + 1), capped: 3 gives 80, 4 gives 100, and 5 stays at 100.
TEST_F(ModeRules, EachResetOfTheDaysAttemptsCostsTwentyGoldMoreUpToAHundred) {
    const std::pair<int, int> cases[] = {{0, 20}, {1, 40}, {3, 80}, {4, 100}, {5, 100}, {40, 100}};
    for (const auto& [resetsToday, price] : cases)
        EXPECT_EQ(attemptResetPrice(resetsToday), price) << resetsToday;
}

}  // namespace
}  // namespace kvor
