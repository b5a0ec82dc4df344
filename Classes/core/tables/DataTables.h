#pragma once

#include <string>
#include <vector>

#include "core/tables/AchievementGain.h"
#include "core/tables/Gain.h"
#include "core/tables/Table.h"
#include "core/tables/TableRecords.h"

namespace kvor {

using xmlPos = Table<std::string, xmlPosData>;

/// The parts that random player names are made of.
struct NameTable {
    static constexpr int kAnySex = 0;

    /// A random part of the type (1 first, 2 second); "" when the table has none.
    std::string getName(int type, int sex) const;

    std::vector<XmlNameData> parts;
};

/// The tables that are read at launch and again at each sign-in, which ends all pointers into them.
struct DataTables {
    Table<std::string, XmlConfig> configTable;
    xmlPos battleUiPositions;
    xmlPos battleUiManagePositions;
    Table<int, XmlMissionAreaData> missionAreaTable;
    /// By area: a placeholder, the area's missions, a placeholder.
    Table<int, std::vector<XmlMission>> missionTable;
    Table<int, std::string> literalTable;
    Table<int, XmlRank> rankTable;
    Table<int, XmlRankGain> rankGainTable;
    Table<std::string, Gain> gainTable;
    Table<int, AchievementGain> achievementTable;
    NameTable nameTable;
    Table<int, XmlBattle> battleTable;
    Table<int, XmlBattleField> battleFieldTable;
    Table<int, XmlBattleArea> battleAreaTable;
    Table<int, std::string> serverErrorTable;
    Table<std::string, int> versionTable;
    Table<int, xmlCard> cardTable;
    Table<int, XmlTeaching> teachingTable;
    Table<std::string, XmlMap> mapTable;

    /// The files that were missing or malformed; their tables are empty.
    std::vector<std::string> unreadableTables;
};

}  // namespace kvor
