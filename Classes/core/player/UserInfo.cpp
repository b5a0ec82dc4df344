/*
 * Sets up a side's record from the game's tables: the constructor fills the name of the first rank
 * and the arena reward bands, while initMis and initMisArea add untried campaign progress. The
 * tables have to be loaded before a record is built, because the constructor copies from them
 * once.
 */
#include "core/player/UserInfo.h"

#include <limits>

#include "core/platform/AndroidTalkingData.h"

namespace kvor {

namespace {

constexpr int kFirstRank = 1;
constexpr int kFirstMission = 1;
constexpr std::time_t kPanelTimeAhead = 300;

missionInfo untriedProgress(const XmlMission& mission) {
    return {
        .missionId = mission.ID,
        .areaId = mission.GrowId,
        .nextMissionId = mission.NextMession,
        .money = mission.Money,
        .isOpen = mission.ID == kFirstMission,
        .energy = mission.Energy,
        .exp = mission.Exp,
    };
}

}  // namespace

UserInfo::UserInfo(std::string sideKey) : key(std::move(sideKey)), panelTime(now() + kPanelTimeAhead) {
    initRankRewardTable();
    if (const XmlRank* rank = game().rankTable.find(kFirstRank))
        rankName = rank->RankName;
}

void UserInfo::initRankRewardTable() {
    constexpr int kLastPlace = std::numeric_limits<int>::max();
    // Each entry gives only the last place of its band, and the first place follows from the entry
    // before. Ranks 1, 3, 10 and 0 yield 1 to 1, 2 to 3, 4 to 10, and 11 to the largest int. The
    // entries must therefore come in rising order, with the open-ended one last.
    int from = 1;
    for (const XmlRankGain& gain : game().rankGainTable) {
        const int to = gain.Rank > 0 ? gain.Rank : kLastPlace;
        rankRewards.push_back({.rankFrom = from, .rankTo = to, .gainGold = gain.GainGold, .des = gain.Des});
        // Adding 1 to the largest int would overflow, so the open-ended band leaves the start at
        // that limit.
        from = to == kLastPlace ? kLastPlace : to + 1;
    }
}

void UserInfo::setLevel(int level) {
    level_ = level;
    AndroidTalkingData::setLevel(level);
}

void UserInfo::initMis(const Table<int, std::vector<XmlMission>>& missions) {
    for (const std::vector<XmlMission>& area : missions) {
        // The key comes from the first mission, so an area's list must not be empty.
        auto& progress = missionProgress.set(area.front().GrowId, {});
        std::ranges::transform(area, std::back_inserter(progress), untriedProgress);
    }
}

void UserInfo::initMisArea(const Table<int, XmlMissionAreaData>& areas) {
    for (const XmlMissionAreaData& area : areas)
        areaProgress.set(
            area.GrowId,
            {.areaId = area.GrowId, .name = area.Name, .picture = area.Img, .gainGold = area.GainGold});
}

}  // namespace kvor
