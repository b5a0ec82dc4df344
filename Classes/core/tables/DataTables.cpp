/*
 * Reads the game's data files into the tables that `GlobalData` inherits from `DataTables`. Each
 * table has a small function that turns one row into a record, and the generic readers collect
 * those records into a list or a keyed table. `readDataTables` builds a complete new set and notes
 * the files it couldn't read; `LoadXml` takes that set as it is, while `ReloadXml` takes it only
 * when no file failed. The skill table is apart from the set and is read on demand.
 */
#include "core/tables/DataTables.h"

#include "core/GlobalData.h"
#include "core/Random.h"
#include "core/tables/TableFile.h"
#include "engine/io/Files.h"

namespace kvor {

namespace {

using Rows = std::vector<TableRow>;

// Keeps the rows in file order. It serves lists without a key, including the levels and card
// groups nested inside a row.
template <class Record>
std::vector<Record> readAll(const Rows& rows, Record (*read)(const TableRow&)) {
    std::vector<Record> records;
    std::ranges::transform(rows, std::back_inserter(records), read);
    return records;
}

// `keyMember` names the record's field to file it under, so the same field is both the key and
// part of the record.
template <class Key, class Record>
Table<Key, Record> readTable(const Rows& rows, Record (*read)(const TableRow&), Key Record::*keyMember) {
    Table<Key, Record> table;
    for (const TableRow& row : rows) {
        Record record = read(row);
        // Copied out before the call below, which moves the record away.
        Key key = record.*keyMember;
        table.set(std::move(key), std::move(record));
    }
    return table;
}

xmlCard readCard(const TableRow& row) {
    return {
        .ID = row.number("ID"),
        .Name = row.text("Name"),
        .Type = row.number("Type"),
        .Image = row.text("Image"),
        .Attack = row.number("Attack"),
        .HP = row.number("HP"),
        .Cooldown = row.number("Cooldown"),
        .Rarity = row.number("Rarity"),
        .Unique = row.number("Unique"),
        .Skill1 = row.text("Skill1"),
        .Skill2 = row.text("Skill2"),
        .Skill3 = row.text("Skill3"),
        .UpdateCard = row.number("UpdateCard"),
        .UpdateUses = row.number("UpdateUses"),
        .UpdateMoney = row.number("UpdateMoney"),
        .BaseNum = row.number("BaseNum"),
        .GetMoney = row.number("GetMoney"),
        .Set = row.number("Set"),
        .Des = row.text("Des"),
        .CopyCost = row.number("CopyCost"),
        .Recover = row.number("Recover"),
        .Atype = row.text("Atype"),
    };
}

xmlSkill readSkill(const TableRow& row) {
    return {
        .ID = row.text("ID"),
        .Name = row.text("Name"),
        .Des = row.text("Des"),
        .AllDes = row.text("AllDes"),
        .Icon = row.text("Icon"),
        .Anim = row.text("Anim"),
        .TargetAnim = row.text("TargetAnim"),
        .LoopAnim = row.text("LoopAnim"),
        .Sound = row.text("Sound"),
        .Type = row.number("Type"),
        .BuffType = row.number("BuffType"),
        .BuffTurn = row.number("BuffTurn"),
        .IsClear = row.number("IsClear"),
        .ObjType = row.number("ObjType"),
        .BuffDes = row.text("BuffDes"),
    };
}

// `GrowId` is the area's number here; a mission row carries the same column to say which area it
// belongs to.
XmlMissionAreaData readMissionArea(const TableRow& row) {
    return {
        .GrowId = row.number("GrowId"),
        .Name = row.text("Name"),
        .Des = row.text("Des"),
        .Img = row.text("Img"),
        .Map = row.text("Map"),
        .Env = row.text("Env"),
        .GainGold = row.number("GainGold"),
    };
}

XmlMission readMission(const TableRow& row) {
    return {
        .ID = row.number("ID"),
        .GrowId = row.number("GrowId"),
        .Name = row.text("Name"),
        .NextMession = row.number("NextMession"),
        .Level = row.number("Level"),
        .Energy = row.number("Energy"),
        .Exp = row.number("Exp"),
        .Money = row.number("Money"),
        .Commander = row.text("Commander"),
        .Card = row.text("Card"),
        .CompleteNum = row.number("CompleteNum"),
        .RwDes = row.text("RwDes"),
        .RwCard = row.text("RwCard"),
        .RwRarity = row.text("RwRarity"),
        .Guides = row.text("Guides"),
        .RandomCard = row.text("RandomCard"),
        .EvaluateNum = row.text("EvaluateNum"),
        .AttackNum = row.number("AttackNum"),
    };
}

// One nested "Grow" row of a battle, read by `readBattle` through `readAll`. It has no key, so its
// place in the list is the only thing that identifies it.
XmlBattleGroup readBattleGroup(const TableRow& row) {
    return {.OddsNum = row.number("OddsNum"), .Card = row.text("Card")};
}

XmlBattle readBattle(const TableRow& row) {
    return {
        .ID = row.number("ID"),
        .MainType = row.number("MainType"),
        .Type = row.number("Type"),
        .Name = row.text("Name"),
        .Des = row.text("Des"),
        .Guides = row.text("Guides"),
        .Difficulty = row.number("Difficulty"),
        .Energy = row.number("Energy"),
        .Exp = row.number("Exp"),
        .Money = row.number("Money"),
        .CompleteNum = row.number("CompleteNum"),
        .RwRarity = row.text("RwRarity"),
        .RwFragment = row.text("RwFragment"),
        .EvaluateNum = row.text("EvaluateNum"),
        .Commander = row.number("Commander"),
        .Map = row.text("Map"),
        .Level = row.number("Level"),
        .groups = readAll(row.rows("Grow"), readBattleGroup),
    };
}

XmlBattleArea readBattleArea(const TableRow& row) {
    return {
        .GrowId = row.number("GrowId"),
        .Name = row.text("Name"),
        .Map = row.text("Map"),
        .Des = row.text("Des"),
        .MainType = row.number("MainType"),
        .AttackNum = row.number("AttackNum"),
    };
}

XmlBattleField readBattleField(const TableRow& row) {
    return {.Type = row.number("Type"), .Icon = row.text("Icon"), .Name = row.text("Name"), .Des = row.text("Des")};
}

XmlMap readMap(const TableRow& row) {
    return {.Index = row.text("Index"), .Map = row.text("Map"), .Env = row.text("Env")};
}

XmlTeaching readTeaching(const TableRow& row) {
    return {.Commander = row.number("Commander"), .Card = row.text("Card"), .Des = row.text("Des")};
}

// The speed is the one column with a fallback: the default of a fresh `XmlConfig` is used, so the
// number is kept in one place, the record's own declaration.
XmlConfig readConfig(const TableRow& row) {
    return {
        .key = row.text("key"),
        .Port = row.text("Port"),
        .IP = row.text("IP"),
        .CardManageTableViewSpeed = row.number("CardManageTableViewSpeed", XmlConfig{}.CardManageTableViewSpeed)};
}

xmlPosData readPosition(const TableRow& row) {
    return {
        .Name = row.text("Name"),
        .width = row.number("width"),
        .height = row.number("height"),
        .positionX = row.number("positionX"),
        .positionY = row.number("positionY"),
    };
}

XmlNameData readNamePart(const TableRow& row) {
    return {.Type = row.number("Type"), .Sex = row.number("Sex"), .Value = row.text("Value")};
}

XmlRank readRank(const TableRow& row) {
    return {.Level = row.number("Level"),
            .NeedHonor = row.number("NeedHonor"),
            .RankName = row.text("RankName"),
            .GainMoney = row.number("GainMoney")};
}

XmlRankGain readRankGain(const TableRow& row) {
    return {.Rank = row.number("Rank"), .Des = row.text("Des"), .GainGold = row.number("GainGold")};
}

// Fills only what comes from the file. The built texts keep their defaults until `manageGainInfo`
// runs, and amounts such as `Money` may then be replaced by the server's. `EveryDay` is true for
// any number but 0, and `Type` is cast without a range check.
Gain readGain(const TableRow& row) {
    return {
        .Id = row.number("Id"),
        .Title = row.text("Title"),
        .Des = row.text("Des"),
        .Content1 = row.text("Content1"),
        .LoginProgress = row.text("LoginProgress"),
        .Anim = row.number("Anim"),
        .Image = row.text("Image"),
        .EveryDay = row.number("EveryDay") != 0,
        .Money = row.number("Money"),
        .Diamond = row.number("Diamond"),
        .Energy = row.number("Energy"),
        .CardID = row.number("CardID"),
        .Fragment = row.number("Fragment"),
        .Page = row.text("Page"),
        .Type = static_cast<GainTab>(row.number("Type")),
        .FormatInfo = row.text("FormatInfo"),
    };
}

AchievementGroup readAchievementLevel(const TableRow& row) {
    return {.growId = row.number("GrowID"),
            .des = row.text("Des"),
            .obj = row.text("Obj"),
            .gainGold = row.number("GainGold")};
}

// The built members, such as `level` and `progressText`, stay at their defaults until
// `achievementState` fills them.
AchievementGain readAchievement(const TableRow& row) {
    return {.id = row.number("ID"),
            .name = row.text("Name"),
            .icon = row.text("Icon"),
            .groups = readAll(row.rows("Grow"), readAchievementLevel)};
}

// For files that map a number to a text, with no record type in between: the interface literals
// and the server's error messages.
Table<int, std::string> readNumberedTexts(const Rows& rows) {
    Table<int, std::string> texts;
    for (const TableRow& row : rows)
        texts.set(row.number("Id"), row.text("Value"));
    return texts;
}

// Groups the missions by area with an empty mission at either end, so the real ones start at index
// 1. Missions A and B of area 7 give: placeholder, A, B, placeholder. Code that walks an area's
// list must leave out the first and last entries.
Table<int, std::vector<XmlMission>> readMissionsByArea(const Rows& rows) {
    Table<int, std::vector<XmlMission>> areas;
    for (XmlMission& mission : readAll(rows, readMission)) {
        // Made while the mission is still intact, since it is moved from below. It carries the
        // area's number, so even the placeholders tell which area they are in.
        const XmlMission placeholder{.GrowId = mission.GrowId};
        auto* area = areas.find(mission.GrowId);
        if (!area)
            area = &areas.set(mission.GrowId, {placeholder, placeholder});
        // Inserting before the last entry keeps the closing placeholder at the end and the
        // missions in file order.
        area->insert(area->end() - 1, std::move(mission));
    }
    return areas;
}

/// The one table that is normally absent.
Table<std::string, int> readVersions() {
    // Opened directly and not through `openRequired`, so that its absence isn't noted in
    // `unreadableTables`, where it would make every `ReloadXml` fail.
    const TableFile file = TableFile::plain(files::writableFolder() + "Data.xml", TableFile::Complaint::Unnamed);
    Table<std::string, int> versions;
    for (const TableRow& row : file.rows("Data"))
        versions.set(row.text("Name"), row.number("Version"));
    return versions;
}

// The folder decides the format: paths under "xml/" are opened as scrambled, others as plain, and
// `complaint` matters only for the former. A new table file must therefore be stored in the form
// its folder calls for.
TableFile openRequired(DataTables& tables, const std::string& path,
                       TableFile::Complaint complaint = TableFile::Complaint::Named) {
    TableFile file = path.starts_with("xml/") ? TableFile::scrambled(path, complaint) : TableFile::plain(path);
    // Listed once however often it is opened: "xml/Battle.xml" is read for three tables but gives
    // one entry.
    if (!file.isReadable() && std::ranges::find(tables.unreadableTables, path) == tables.unreadableTables.end())
        tables.unreadableTables.push_back(path);
    return file;
}

/// A file that holds several tables is read once for each of them.
DataTables readDataTables() {
    // Everything goes into this local set, so the tables in use aren't touched while the files are
    // being read. The lambdas below hold a reference to it and add failed paths to its list.
    DataTables tables;
    const auto open = [&tables](const char* path) { return openRequired(tables, path); };
    // These three were read by a loader of their own, which complains in its own words.
    const auto load = [&tables](const char* path) {
        return openRequired(tables, path, TableFile::Complaint::Loader);
    };

    tables.configTable =
        readTable(open("procedureDate/Config.xml").leadingRows("Item"), readConfig, &XmlConfig::key);
    tables.battleUiPositions =
        readTable(open("procedureDate/battleUi.xml").rows(), readPosition, &xmlPosData::Name);
    tables.battleUiManagePositions =
        readTable(open("procedureDate/battleUiManage.xml").rows(), readPosition, &xmlPosData::Name);
    // This file holds two tables, told apart by row name: the areas here and their missions in the
    // next statement.
    tables.missionAreaTable =
        readTable(open("xml/MessionInfo.xml").leadingRows("Area"), readMissionArea, &XmlMissionAreaData::GrowId);
    tables.missionTable = readMissionsByArea(open("xml/MessionInfo.xml").rows("Mession"));
    tables.literalTable = readNumberedTexts(open("procedureDate/UILiteral.xml").rows());
    logInfo("RankxmlFile = %s", files::fullPath("xml/Contest.xml").c_str());
    tables.rankTable = readTable(open("xml/Contest.xml").rows("Rank"), readRank, &XmlRank::Level);
    tables.rankGainTable = readTable(open("xml/Contest.xml").rows("RankGain"), readRankGain, &XmlRankGain::Rank);
    // Filed under `Des`, which is the row's kind and not a description. `manageGainInfo` uses the
    // same text to choose a builder and to find the server's state.
    tables.gainTable = readTable(open("xml/generalgain.xml").rows("Area"), readGain, &Gain::Des);
    tables.achievementTable =
        readTable(open("xml/Result.xml").rows("Result"), readAchievement, &AchievementGain::id);
    // Kept as a plain list, because many parts share a type and sex; `getName` filters it at each
    // call.
    tables.nameTable.parts = readAll(open("xml/NameData.xml").rows("Name"), readNamePart);
    tables.battleTable = readTable(open("xml/Battle.xml").rows("Battle"), readBattle, &XmlBattle::ID);
    tables.battleFieldTable =
        readTable(open("xml/Battle.xml").rows("Battlefield"), readBattleField, &XmlBattleField::Type);
    tables.serverErrorTable = readNumberedTexts(open("xml/ServerError.xml").rows("Area"));
    tables.versionTable = readVersions();
    tables.cardTable = readTable(load("xml/Card.xml").rows(), readCard, &xmlCard::ID);
    tables.battleAreaTable = readTable(open("xml/Battle.xml").rows("Area"), readBattleArea, &XmlBattleArea::GrowId);
    tables.teachingTable = readTable(load("xml/Teachingwar.xml").rows(), readTeaching, &XmlTeaching::Commander);
    tables.mapTable = readTable(load("xml/MapInfo.xml").rows(), readMap, &XmlMap::Index);

    logInfo("GlobalData::LoadXml() OK");
    return tables;
}

}  // namespace

// Gathers the values that fit and draws one of them. A caller asking for `kAnySex` gets parts of
// either sex, but a part whose own `Sex` is 0 doesn't fit a request for a particular one.
std::string NameTable::getName(int type, int sex) const {
    std::vector<std::string> fitting;
    for (const XmlNameData& part : parts) {
        if (part.Type == type && (sex == kAnySex || part.Sex == sex))
            fitting.push_back(part.Value);
    }
    const std::string* chosen = randomElement(fitting);
    return chosen ? *chosen : "";
}

// Accepts a partial result: at launch there are no earlier tables to fall back on, so an
// unreadable file just leaves its table empty and its path in `unreadableTables`.
void GlobalData::LoadXml() {
    // The cast limits the assignment to the `DataTables` base, leaving the rest of `GlobalData`,
    // such as the player's state, as it was.
    static_cast<DataTables&>(*this) = readDataTables();
}

// All or nothing: one unreadable file discards the whole new set, so tables from different
// readings are never mixed. The old tables, and pointers into them, then stay valid. After a
// success such pointers dangle and must be fetched again. Only the first failed file is logged.
void GlobalData::ReloadXml() {
    DataTables updated = readDataTables();
    if (updated.unreadableTables.empty())
        static_cast<DataTables&>(*this) = std::move(updated);
    else
        logError("Cannot read the table %s", updated.unreadableTables.front().c_str());
}

// Reads the file at the first call and returns at once afterwards. A failed read leaves the table
// empty, so the next call tries again. `LoadXml` and `ReloadXml` don't replace this table.
void GlobalData::loadSkillTable() {
    if (skillTable.empty())
        skillTable = readTable(openRequired(*this, "xml/SkillType.xml").rows(), readSkill, &xmlSkill::ID);
}

}  // namespace kvor
