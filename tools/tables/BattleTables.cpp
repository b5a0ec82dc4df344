/*
 * Compiles the battle side of the game's tables: chapters with their missions, action battles with
 * their groups and environments, and practice fights. The two public functions at the end drive
 * everything. They pass one XmlWriter through the helpers, so the order of the calls is the order
 * of the records, and emit it once all rows are through. Ids and difficulties come from the
 * position of rows, so moving a row in a source table changes the output.
 */
#include <set>

#include "tools/tables/Compilation.h"

namespace packer {
namespace {

// The error messages below spell these limits out in words or digits, so a changed limit needs its
// message changed too.
constexpr size_t kMostChapters = 10;
constexpr int kMissionAttemptsPerDay = 10;
constexpr int kMostBattlesInGroup = 3;
constexpr int kFirstLimitedGroup = 3;
constexpr int kLastGroup = 5;
constexpr size_t kMostAdviceLines = 2;
constexpr auto kGeneralAdvice = "[lead]  Fill your team and upgrade your cards.";

// Joins the ids of the deck with commas. A card held twice appears twice, because deckOf returns
// one pointer for each copy.
std::string deckText(const Row& row, const CardCatalogue& cards) {
    std::string text;
    for (const auto* card : cards.deckOf(row))
        text += (text.empty() ? "" : ",") + std::to_string(card->id);
    return text;
}

/// What a defeated player is told: how to counter the first skills of the enemy's deck.
std::string adviceAgainst(const Row& row, const Compilation& compilation) {
    std::set<std::string> advised;
    std::string text;
    for (const auto* card : compilation.cards.deckOf(row)) {
        for (const auto& skill : compilation.source.grouped("skills")) {
            // The insertion must stay the last condition: it then runs only for a skill that has
            // advice and that the card really has, so the size of the set equals the number of
            // lines written. The set also keeps copies of a card, or two cards with the same
            // skill, from repeating a line. The deck's order decides first, then the order of the
            // skills table.
            if (advised.size() < kMostAdviceLines && !skill["advice"].empty() && card->skill(skill["key"]) &&
                advised.insert(skill["key"]).second)
                text += "[" + skill["key"] + "]  " + skill["advice"] + "<br>";
        }
    }
    return text + kGeneralAdvice;
}

// Checks the cell and returns it unchanged. "12,8" passes, while "8,8" and "8,12" fail because the
// first number must be strictly greater.
const std::string& starRounds(const Row& row) {
    const auto rounds = row.list("rounds", ",");
    row.require(rounds.size() == 2 && row.toNumber(rounds[0]) > row.toNumber(rounds[1]),
                "rounds are the limit for two stars and the lower one for three");
    return row["rounds"];
}

void addChapters(XmlWriter& xml, Compilation& compilation) {
    XmlWriter maps;
    std::set<std::string> sceneries;
    int id = 0;
    for (const auto& row : compilation.source["chapters"]) {
        // The id is counted up inside this check, so the check cannot be removed without moving
        // the increment. The first chapter gets 1.
        row.require(static_cast<size_t>(++id) <= kMostChapters, "chapter numerals end at ten");
        row.require(sceneries.insert(row["scenery"]).second, "another chapter has the scenery " + row["scenery"]);
        xml.add("Area", {{"GrowId", id},
                         {"Name", row["name"]},
                         {"Des", row["description"]},
                         {"Img", id},
                         {"Map", id},
                         {"Env", row["weather"]},
                         {"GainGold", row.number("gold")}});
        // The index equals the Map value of the Area record above, which ties the two output files
        // together.
        maps.add("MapInfo", {{"Index", id}, {"Map", row["scenery"]}, {"Env", row["weather"]}});
        compilation.use(AssetUse::Kind::Animation, row["scenery"], row);
        compilation.use(AssetUse::Kind::Animation, row["weather"], row);
    }
    compilation.emit("xml/MapInfo.xml", maps);
}

void addMission(XmlWriter& xml, const Row& row, int id, int nextId, const Compilation& compilation) {
    const auto& cards = compilation.cards;
    const auto& drop = cards.named(row["drop"], row);
    // RandomCard joins the id of the dropped card and its odds: a card 20011 with odds of 30 gives
    // "20011:30". RwCard names the same card.
    xml.add("Mession", {{"ID", id},
                        {"GrowId", row["chapter"]},
                        {"Name", row["name"]},
                        {"NextMession", nextId},
                        {"Level", row.number("level", 1)},
                        {"Energy", row.number("energy")},
                        {"Exp", row.number("exp")},
                        {"Money", row.number("money")},
                        {"Commander", cards.leaderOf(row).id},
                        {"Card", deckText(row, cards)},
                        {"CompleteNum", 1},
                        {"RwCard", drop.id},
                        {"Guides", adviceAgainst(row, compilation)},
                        {"RandomCard", std::to_string(drop.id) + ":" + std::to_string(row.number("odds", 0, 100))},
                        {"EvaluateNum", starRounds(row)},
                        {"AttackNum", kMissionAttemptsPerDay},
                        {"FirstCard", cards.optionalId(row, "first")}});
}

void addEnvironments(XmlWriter& xml, Compilation& compilation) {
    for (const auto& row : compilation.source["environments"]) {
        xml.add("Battlefield", {{"Type", row.number("number", 1)},
                                {"Icon", row["icon"]},
                                {"Name", row["name"]},
                                {"Des", row["description"]}});
        compilation.use(AssetUse::Kind::Picture, "artresource/UI/" + row["icon"] + ".png", row);
    }
}

// Finds the first row whose cell equals the value as text, so "01" does not match "1". A miss is
// reported at the asker, the row that holds the reference. The result refers into the given rows
// and must not outlive them.
const Row& rowWith(const std::string& column, const std::string& value, const std::vector<Row>& rows,
                   const Row& asker) {
    const auto found = std::ranges::find_if(rows, [&](const Row& row) { return row[column] == value; });
    asker.require(found != rows.end(), "there is no such " + column + " as " + value);
    return *found;
}

void addGroups(XmlWriter& xml, const Compilation& compilation) {
    const int chapters = static_cast<int>(compilation.source["chapters"].size());
    for (const auto& row : compilation.source["groups"]) {
        const int group = row.number("group", 1, kLastGroup);
        // Both sides must differ. Group 4 with a drop gives true and false and passes; group 4
        // without one gives true and true and fails; group 2 passes only without a drop.
        row.require((group >= kFirstLimitedGroup) != row["drop"].empty(), "exactly groups 3 to 5 drop a card");
        xml.add("Area", {{"GrowId", group},
                         {"Name", row["name"]},
                         {"Map", row.number("chapter", 1, chapters)},
                         {"Des", row["description"]},
                         {"MainType", group},
                         {"AttackNum", row.number("attempts", 1)},
                         {"DropCard", compilation.cards.optionalId(row, "drop")}});
    }
}

void addBattles(XmlWriter& xml, const Compilation& compilation) {
    const auto& source = compilation.source;
    std::map<std::string, int> battlesInGroup;
    for (const auto& row : source["battles"]) {
        const auto& group = rowWith("group", row["group"], source["groups"], row);
        // A new map entry starts at 0, so the battles of a group get 1, 2 and 3 in the order of
        // their rows, even when rows of other groups stand between them.
        const int difficulty = ++battlesInGroup[row["group"]];
        row.require(difficulty <= kMostBattlesInGroup, "a group has at most three battles");
        const int environment = row.number("environment");
        // Environment 0 stands for no special environment, and the battle then shows the
        // description of its group. Any other number must exist in the environments table.
        const auto& rule =
            environment == 0 ? group : rowWith("number", row["environment"], source["environments"], row);
        XmlWriter decks;
        decks.add("Grow", {{"OddsNum", 100}, {"Card", deckText(row, compilation.cards)}});
        xml.add("Battle",
                {{"ID", row.number("id", 1)},
                 {"MainType", row["group"]},
                 {"Type", environment},
                 {"Name", row["name"]},
                 {"Des", rule["description"]},
                 {"Guides", adviceAgainst(row, compilation)},
                 {"Difficulty", difficulty},
                 {"Energy", row.number("energy")},
                 {"Exp", row.number("exp")},
                 {"Money", row.number("money")},
                 {"CompleteNum", 1},
                 {"RwFragment", row.number("fragments")},
                 {"EvaluateNum", starRounds(row)},
                 {"Commander", compilation.cards.leaderOf(row).id},
                 {"Map", group["chapter"]},
                 {"Level", row.number("level", 1)}},
                decks);
    }
}

void compilePractice(Compilation& compilation) {
    XmlWriter xml;
    for (const auto& row : compilation.source["practice"]) {
        xml.add("Teaching", {{"Commander", compilation.cards.leaderOf(row).id},
                             {"Card", deckText(row, compilation.cards)},
                             {"Des", row["lesson"]}});
    }
    compilation.emit("xml/Teachingwar.xml", xml);
}

}  // namespace

void compileCampaign(Compilation& compilation) {
    XmlWriter xml;
    addChapters(xml, compilation);
    const auto& missions = compilation.source.grouped("missions");
    const int count = static_cast<int>(missions.size());
    int chapter = 1;
    for (int id = 1; id <= count; ++id) {
        const auto& row = missions[id - 1];
        // The chapter may stay the same or grow by one, and the first mission is held to chapter
        // 1. After a mission in chapter 2, the next may be in 2 or 3, but not in 1 or 4.
        chapter = row.number("chapter", chapter, id == 1 ? 1 : chapter + 1);
        // Each mission points to the one after it, and the last points to 0: three missions get 2,
        // 3 and 0.
        addMission(xml, row, id, id < count ? id + 1 : 0, compilation);
    }
    // Together with the steps of at most one above, this proves that each chapter has at least one
    // mission, since none can be skipped and the last one is reached.
    missions.back().require(static_cast<size_t>(chapter) == compilation.source["chapters"].size(),
                            "the last mission must be in the last chapter");
    compilation.emit("xml/MessionInfo.xml", xml);
}

void compileActionBattles(Compilation& compilation) {
    XmlWriter xml;
    // All three kinds of record share one writer and one output file. Practice fights get a writer
    // and a file of their own.
    addEnvironments(xml, compilation);
    addGroups(xml, compilation);
    addBattles(xml, compilation);
    compilation.emit("xml/Battle.xml", xml);
    compilePractice(compilation);
}

}  // namespace packer
