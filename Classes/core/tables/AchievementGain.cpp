/*
 * Turns an achievement's levels and its state from the server into the texts, ratio and counts to
 * show. The state is found in the shared `gainStates` by the achievement's key and split at "$"
 * into complete, claimed, reward and progress. The results are stored in the achievement itself,
 * so they stay as they are until `achievementState` is called again.
 */
#include "core/tables/AchievementGain.h"

#include "core/GlobalData.h"

namespace kvor {

namespace {

constexpr int kProgressText = 20070;

struct AchievementState {
    bool complete = false;
    int claimed = 0;
    int reward = 0;  ///< 0 when no level is left.
    int progress = 0;
};

std::optional<AchievementState> readState(const std::string& key) {
    const auto found = game().gainStates.find(key);
    if (found == game().gainStates.end())
        return std::nullopt;
    const std::vector<std::string> values = GlobalData::splite(found->second, "$");
    if (values.size() < 4)
        return std::nullopt;
    const auto number = [&values](std::size_t index) { return GlobalData::string2int(values[index]); };
    return AchievementState{number(0) == 1, std::max(number(1), 0), number(2), number(3)};
}

int targetOf(const AchievementGroup& level) {
    const std::vector<std::string> pieces = GlobalData::splite(level.obj, ":");
    return pieces.empty() ? 0 : GlobalData::string2int(pieces.back());
}

void describe(AchievementGain& achievement, AchievementGroup& level, const AchievementState& state) {
    achievement.levelText = level.des;
    achievement.rewardText.clear();
    achievement.progressText.clear();
    // A full bar is the default; it stands when no reward is left or when the target is 0, which
    // can't be divided by.
    achievement.progressRatio = 1;
    if (state.reward == 0)
        return;
    const int target = targetOf(level);
    level.gainGold = state.reward;
    achievement.rewardText = text(Text::RewardPrefix) + std::to_string(state.reward) + Icon::Gold;
    achievement.progressText = text(kProgressText) + format("%d/%d", state.progress, target);
    if (target != 0)
        achievement.progressRatio = static_cast<float>(state.progress) / static_cast<float>(target);
}

}  // namespace

std::string AchievementGain::stateKey(int id) {
    return format("Achievement%d", id);
}

bool AchievementGain::achievementState() {
    if (groups.empty())
        return false;
    const auto state = readState(stateKey(id)).value_or(AchievementState{.reward = groups.front().gainGold});
    const int levels = static_cast<int>(groups.size());
    const bool claimable = state.complete && state.claimed < levels;

    level = state.claimed;
    // With 3 levels, 1 claimed and the next complete, this is 2 and the first two groups are done.
    // The minimum guards against a claimed count above the number of levels.
    completedCount = std::min(level, levels) + (claimable ? 1 : 0);
    int index = 0;
    for (AchievementGroup& group : groups)
        group.done = index++ < completedCount;
    // Once every level is claimed, `level` is one past the end, so the last level stays on show.
    describe(*this, groups[static_cast<std::size_t>(std::min(level, levels - 1))], state);
    return claimable;
}

}  // namespace kvor
