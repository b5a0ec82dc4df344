/*
 * Works out how each row of the gain table is shown: hidden, pending or claimable, with its texts
 * and amounts. `manageGainInfo` takes the row's kind from `Des`, picks the matching builder and
 * hands it the server's state, a "$"-separated string stored in `gainStates` under the same text.
 * Builders write amounts and finished texts into the row but leave the patterns `Title`,
 * `Content1` and `LoginProgress` alone, so a row can be built again whenever its state changes.
 */
#include "core/tables/Gain.h"

#include "core/GlobalData.h"

namespace kvor {

namespace {

using enum GainDisplay;
using std::to_string;

constexpr int kHoursLeftText = 20066;
constexpr int kMinutesLeftText = 20067;
constexpr int kNotBoundText = 20119;
constexpr int kBeforeMissionNameText = 20248;

/// The values of a row's state, as the server sent them.
class State {
public:
    // A key without a state gives no values, which `manageGainInfo` then finds too few for any
    // builder.
    explicit State(const std::string& key) {
        if (const auto found = game().gainStates.find(key); found != game().gainStates.end())
            values_ = GlobalData::splite(found->second, "$");
    }

    std::size_t size() const { return values_.size(); }
    std::string operator[](std::size_t index) const { return index < size() ? values_[index] : ""; }
    int number(std::size_t index) const { return GlobalData::string2int((*this)[index]); }
    // With no values, `size() - 1` wraps round to the largest index, which `operator[]` answers
    // with "".
    int lastNumber() const { return number(size() - 1); }

private:
    std::vector<std::string> values_;
};

/// Puts the values into the gaps, marked "#", of a pattern that has a part after the last value.
/// Parts that the pattern lacks count as empty.
std::string fillBetween(const std::string& pattern, const std::vector<std::string>& values) {
    // "Level #/" splits into "Level " and "/", so the value 5 gives "Level 5/". The resize adds
    // empty parts for missing gaps and drops those beyond the last value.
    std::vector<std::string> parts = GlobalData::splite(pattern, "#");
    parts.resize(values.size() + 1);
    std::string filled = parts.front();
    for (std::size_t gap = 0; gap < values.size(); ++gap)
        filled += values[gap] + parts[gap + 1];
    return filled;
}

/// "Level 5/10" from "Level #/".
std::string progressOf(const Gain& row, const State& state) {
    return fillBetween(row.LoginProgress, {state[0]}) + state[1];
}

// The prefix appears only if there is a reward to follow it. A card is written as its number in
// markers, so card 12 gives "[|12|] ".
std::string rewardLine(const Gain& row, const std::string& prefix) {
    std::string rewards;
    if (row.CardID != 0)
        rewards += "[|" + to_string(row.CardID) + "|] ";
    if (row.Money != 0)
        rewards += to_string(row.Money) + Icon::Money + " ";
    if (row.Diamond != 0)
        rewards += to_string(row.Diamond) + Icon::Gold;
    if (row.Fragment != 0)
        rewards += to_string(row.Fragment) + Icon::Fragment;
    return rewards.empty() ? "" : prefix + rewards;
}

GainDisplay claimableIf(bool reached) {
    return reached ? Claimable : Pending;
}

int rechargeCount() {
    return State(kRechargeCountKey).number(0);
}

/// A login gift of one currency: `Amount` is the row's field for it.
template <int Gain::*Amount>
GainDisplay loginGainOf(Gain& row, const State& state) {
    if (state.number(0) == 0)
        return Hidden;
    row.*Amount = state.number(1);
    row.contentText = row.Content1;
    return Claimable;
}

constexpr auto loginGainMoney = loginGainOf<&Gain::Money>;
constexpr auto loginGainGold = loginGainOf<&Gain::Diamond>;

GainDisplay loginGainRank(Gain& row, const State& state) {
    if (state.number(0) == 0)
        return Hidden;
    row.Money = state.number(1);
    row.contentText = fillBetween(row.Content1, {state[2], to_string(row.Money)});
    return Claimable;
}

// The values are the level reached, the level needed, then the rewards. A state starting "8$10" is
// pending and one starting "10$10" is claimable.
GainDisplay LevelGain(Gain& row, const State& state) {
    row.Money = state.number(2);
    row.Diamond = state.number(3);
    row.Fragment = state.number(4);
    row.CardID = state.number(5);
    row.titleText = fillBetween(row.Title, {state[1]});
    row.contentText = rewardLine(row, row.Content1);
    row.progressText = progressOf(row, state);
    return claimableIf(state.number(0) >= state.number(1));
}

GainDisplay energyGrainFor12Hours(Gain& row, const State& state) {
    row.Money = state.number(5);
    row.Diamond = state.number(6);
    row.Energy = state.number(7);
    row.Fragment = state.number(8);
    row.CardID = state.number(9);
    row.contentText = fillBetween(row.Content1, {state[1], state[2], to_string(row.Energy)});
    const bool due = state.number(0) != 0;
    // Hours win over minutes: the minutes are shown only when no whole hour is left.
    if (due)
        row.progressText.clear();
    else if (state.number(3) > 0)
        row.progressText = state[3] + text(kHoursLeftText);
    else if (state.number(4) > 0)
        row.progressText = state[4] + text(kMinutesLeftText);
    return claimableIf(due);
}

GainDisplay tournamentLevelGain(Gain& row, const State& state) {
    if (state[0] != "1")
        return Hidden;
    row.Diamond = state.number(2);
    row.contentText = fillBetween(row.Content1, {state[1], state[2]});
    return Claimable;
}

GainDisplay bindGain(Gain& row, const State& state) {
    enum Stage { TooEarly = 0, Unbound = 1, Bound = 2 };
    const int stage = state.number(0);
    if (stage < TooEarly || stage > Bound || (stage != Unbound && state.size() < 2))
        return Hidden;
    // The amount is always the last value, because the value before it may be absent when unbound:
    // "1$50" and "0$3$50" both give 50.
    row.Diamond = state.lastNumber();
    row.contentText = row.Content1;
    row.progressText = stage == Unbound ? text(kNotBoundText) : fillBetween(row.LoginProgress, {state[1]});
    return claimableIf(stage == Bound);
}

GainDisplay fixGain(Gain& row, const State& state) {
    if (state[0] == "-1" || state[0] == "0")
        return Hidden;
    row.Diamond = state.number(1);
    row.contentText = fillBetween(row.Content1, {state[1]});
    return Claimable;
}

GainDisplay rechargeGain30Days(Gain& row, const State& state) {
    const bool due = state.number(0) == 2;
    const int daysLeft = state.number(1);
    row.contentText = row.Content1;
    // Besides a gift that is due, only the state with exactly one day left is shown. Returning
    // here also leaves the shared `monthlyChargeDays` as it was.
    if (!due && daysLeft != 1)
        return Hidden;
    row.Diamond = state.lastNumber();
    row.progressText = fillBetween(row.LoginProgress, {state[1]});
    game().monthlyChargeDays = daysLeft;
    return claimableIf(due);
}

GainDisplay firstRecharge(Gain& row, const State& state) {
    if (rechargeCount() <= 0 || state[0] == "-1")
        return Hidden;
    row.contentText = row.Content1 + "|" + state[1] + "|";
    row.progressText = fillBetween(row.LoginProgress, {to_string(rechargeCount())});
    return Claimable;
}

// In these rows `Anim` holds the number of recharges needed. The count reached isn't in the row's
// own state but under `kRechargeCountKey`.
GainDisplay recharge(Gain& row, const State& state) {
    row.Money = state.number(0);
    row.Diamond = state.number(1);
    row.Fragment = state.number(3);
    row.CardID = state.number(4);
    // With no values to fill in, this keeps just the text before the first "#".
    row.contentText = rewardLine(row, fillBetween(row.Content1, {}));
    row.progressText = fillBetween(row.LoginProgress, {to_string(rechargeCount()), to_string(row.Anim)});
    return claimableIf(rechargeCount() >= row.Anim);
}

GainDisplay Daily(Gain& row, const State& state) {
    const int done = state.number(0);
    const int aim = state.number(1);
    if (done == -1)
        return Hidden;
    // An aim of 0 counts as reached and avoids a division by zero; 3 of 4 gives 0.75.
    row.progressRatio = aim == 0 ? 1 : static_cast<float>(done) / static_cast<float>(aim);
    row.contentText = fillBetween(row.Content1, {state[1]});
    row.progressText = progressOf(row, state);
    row.rewardText = text(Text::RewardPrefix);
    if (row.Diamond != 0)
        row.rewardText += to_string(row.Diamond) + Icon::Gold;
    if (row.Money != 0)
        row.rewardText += " " + to_string(row.Money) + Icon::Money;
    return claimableIf(done >= aim);
}

GainDisplay MissionGain(Gain& row, const State& state) {
    // The first value leads to the player's mission record, whose area and mission ids lead to the
    // table entry. If either is missing, the row is hidden before any of its amounts change.
    const missionInfo* progress = GlobalData::GetMissionInfoByIds(state.number(0));
    const XmlMission* mission =
        progress ? game().GetXmlMissionByIds(progress->areaId, progress->missionId) : nullptr;
    if (!mission)
        return Hidden;
    row.missionId = mission->ID;
    row.Money = state.number(2);
    row.Diamond = state.number(3);
    row.Fragment = state.number(5);
    row.CardID = state.number(6);
    row.contentText = rewardLine(row, row.Content1);
    const std::string chapter =
        text(Text::OrdinalPrefix) + numberInWords(mission->GrowId) + text(Text::ChapterSuffix);
    row.progressText = fillBetween(row.LoginProgress, {chapter + text(kBeforeMissionNameText) + mission->Name});
    return claimableIf(state.number(1) >= 1);
}

struct Builder {
    enum Match { Whole, Part };

    // `Part` lets a family of kinds share a builder: each kind that contains "Daily" is served by
    // the same one.
    bool serves(const std::string& rowKind) const {
        return match == Whole ? rowKind == kind : rowKind.find(kind) != std::string::npos;
    }

    std::string_view kind;
    Match match;
    // The fewest values a state needs for this builder; with fewer, the row is hidden and the
    // builder isn't called.
    std::size_t valuesRead;
    GainDisplay (*build)(Gain&, const State&);
};

/// The first that serves a row's kind builds it.
constexpr Builder kBuilders[] = {
    {"loginGrainMoney", Builder::Whole, 2, loginGainMoney},
    {"loginGrainGold", Builder::Whole, 2, loginGainGold},
    {"loginGrainRank", Builder::Whole, 3, loginGainRank},
    {"level", Builder::Whole, 6, LevelGain},
    {"energyGrain", Builder::Whole, 10, energyGrainFor12Hours},
    {"tournamentGrain", Builder::Whole, 3, tournamentLevelGain},
    {"bindGrain", Builder::Whole, 1, bindGain},
    {"fixGrain", Builder::Whole, 2, fixGain},
    {"rechargeGainTime", Builder::Whole, 2, rechargeGain30Days},
    {"firstRecharge", Builder::Whole, 2, firstRecharge},
    {"recharge", Builder::Part, 5, recharge},
    {"Daily", Builder::Part, 2, Daily},
    {"mission", Builder::Whole, 7, MissionGain},
};

}  // namespace

GainDisplay Gain::manageGainInfo() {
    // The order of `kBuilders` matters: "rechargeGainTime" also contains "recharge", so its whole
    // match must come before the partial one.
    const auto* builder = std::ranges::find_if(kBuilders, [this](const Builder& each) { return each.serves(Des); });
    const State state(Des);
    if (builder == std::end(kBuilders) || state.size() < builder->valuesRead)
        return Hidden;
    // Set before the builder runs, so that one like `LevelGain` can replace it with a filled-in
    // title.
    titleText = Title;
    return builder->build(*this, state);
}

}  // namespace kvor
