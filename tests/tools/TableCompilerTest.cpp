/*
 * Runs the table compiler on the real tables of the source folder, first as they stand and then
 * with one deliberate fault at a time. gameTables reads and normalises the rows for both tests.
 * The first test looks for fragments in the XML records that recordOf cuts out; the second edits a
 * copy of the rows and expects a SourceError that names the edited line. Both quote ids and words
 * from the tables, so a change to the tables may need a change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "tests/support/BuildPaths.h"
#include "tools/tables/TableCompiler.h"

namespace packer {
namespace {

std::vector<SourceLine> gameTables() {
    std::vector<SourceLine> lines;
    const auto root = std::filesystem::path(support::sourceFolder());
    for (const auto& path : findSources(root / "assets/tables", ".table")) {
        for (auto line : readLines(path)) {
            // Drops the spaces around the bars, so "21002 | tank" becomes "21002|tank" and the
            // tests can quote cells whatever the column alignment. The location stays as read,
            // because the error messages are compared with it.
            line.text = std::regex_replace(line.text, std::regex(" *\\| *"), "|");
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

// Cuts from start to the end of its line, so a record has to stay on one line of the XML. The path
// must be among the files, and a start that is absent makes substr throw. The "<" that closes an
// id matters: "<ID>1" would also match "<ID>10<".
std::string recordOf(const CompiledTables& tables, const std::string& path, const std::string& start) {
    const auto& xml = std::ranges::find(tables.files, path, &TableFile::path)->xml;
    const auto position = xml.find(start);
    return xml.substr(position, xml.find('\n', position) - position);
}

TEST(TableCompiler, WritesUpgradeLinesSkillsAndDecksAsTheGameReadsThem) {
    const auto tables = compileTables(gameTables());
    // A part must be contiguous in its record, so the first row also pins the order: UpdateCard
    // directly follows Skill1. Card 21015 leads on to 21016, while 21017 ends with 0.
    const std::vector<std::array<std::string, 3>> expected = {
        {"xml/Card.xml", "<ID>21015<", "<Skill1>id='lead' n='1' o='1' all='1'</Skill1><UpdateCard>21016<"},
        {"xml/Card.xml", "<ID>21016<", "<UpdateMoney>20000<"},
        {"xml/Card.xml", "<ID>21017<", "<UpdateCard>0<"},
        {"xml/Card.xml", "<ID>21024<", "<Rarity>5</Rarity><Unique>21021<"},
        {"xml/Card.xml", "<ID>22008<", "id='missile' n='2' died='1'"},
        {"xml/SkillType.xml", "<ID>threaten<", "<BuffType>2</BuffType><BuffTurn>1</BuffTurn><IsClear>1<"},
        {"xml/SkillType.xml", "<ID>poison<", "unit,#&amp; poisons"},
        {"xml/MessionInfo.xml", "<ID>1<", "<Card>22003,22003</Card>"}};
    for (const auto& [path, start, part] : expected) {
        const auto record = recordOf(tables, path, start);
        EXPECT_NE(record.find(part), std::string::npos) << record;
    }
}

TEST(TableCompiler, RefusesDataThatWouldBreakTheGameAndNamesItsLine) {
    struct Fault {
        std::string row, from, to, message;
    };
    // The first line that starts with the row is the one edited, so the prefix must be long enough
    // to pick it, as in "40004|This". Replacing "|tank|" by "|" takes one cell away; changing
    // 21002 to 21001 gives two rows the same id.
    const std::vector<Fault> faults = {
        {"21002|", "21002", "21001", "used twice"},
        {"21002|", "|tank|", "|", "expected 12 cells"},
        {"21003|", "armored 1", "armour 1", "unknown skill"},
        {"21003|", "armored 1", "armored 1 died", "cannot have a trigger"},
        {"21003|", "armored 1", "wall", "only a structure"},
        {"21003|", "armored 1", "summon 26016", "must not summon"},
        {"21005|", "|20|", "|40|", "must follow"},
        {"10001|", "heal 1", "resurrection 1", "cannot revive"},
        {"40001|", "missile 3 all", "missile 3", "first bomb"},
        {"stun|", "bad rounds", "bad round", "lasts must be"},
        {"lead|", "|lead||", "|lead|lead_loop|", "repeat this skill"},
        {"protect|", "{n} less", "[n] less", "its value as {n}"},
        {"armored|", "Takes [n] less", "Takes {n} less", "the value as [n]"},
        {"missile|", "Deals [n]", "Deals #$[n]#$", "description of summon"},
        {"summon|", ":#$card#$ on", ": a card on", "description of summon"},
        {"armored|", "Pierce, Missile", "[pierce] Missile", "plain text"},
        {"missile|", "or Repair.", "or Repair, and keep a Wall up front.", "one line"},
        {"Blackwood|", "|map2|", "|map1|", "the scenery map1"},
        {"40004|This", "40004|", "40005|", "no text for the code 40004"},
        {"1|Border Post|", "Conscript", "Conscrypt", "no card \"Conscrypt\""},
        {"1|Border Post|", "Field Medic", "Paladin", "limited to one"},
        {"2|The Ravine|", "2|", "4|", "chapter must be at most"},
        {"energyGrain|", "From #", "#", "4 non-empty parts"},
        {"female|", "Wren", "Wilhelmina", "refused as a name"},
        {"myBattle|", "290", "300", "x must be at most"}};
    const auto original = gameTables();
    for (const auto& fault : faults) {
        auto lines = original;
        auto& line =
            *std::ranges::find_if(lines, [&](const auto& each) { return each.text.starts_with(fault.row); });
        // If the tables no longer contain the text to replace, replace throws outside the try
        // block, and the test fails instead of compiling unchanged data.
        line.text.replace(line.text.find(fault.from), fault.from.size(), fault.to);
        try {
            compileTables(lines);
            ADD_FAILURE() << "accepted " << line.text;
        } catch (const SourceError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(line.where.text() + ": ")) << message;
            EXPECT_NE(message.find(fault.message), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace packer
