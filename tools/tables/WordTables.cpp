/*
 * Compiles the tables of words: tips, filtered words, name parts and error texts, each into its
 * own XML file. The filter has to be compiled before the names, because the words it bans are used
 * to test every name that can be put together.
 */
#include <cctype>

#include "tools/tables/Compilation.h"

namespace packer {
namespace {

constexpr size_t kLongestName = 12;
constexpr int kArenaTipsShown = 3;

void compileTips(Compilation& compilation) {
    XmlWriter xml;
    std::map<std::string, int> counts;
    const auto& rows = compilation.source.grouped("tips");
    for (const auto& row : rows) {
        // Mark counts separately for each screen: the rows loading, arena, loading get Type and
        // Mark 1 1, 2 1 and 1 2.
        xml.add("Data", {{"Type", row.choice("screen", {"loading", "arena"}) + 1},
                         {"Mark", ++counts[row["screen"]]},
                         {"Des", row["tip"]}});
    }
    rows.back().require(counts["loading"] > 0 && counts["arena"] >= kArenaTipsShown,
                        "there must be a loading tip and three arena tips");
    compilation.emit("xml/Guide.xml", xml);
}

/// Returns the words that a name must not contain.
std::vector<std::string> compileFilter(Compilation& compilation) {
    XmlWriter xml;
    std::vector<std::string> bannedInNames;
    const auto& rows = compilation.source.grouped("filter");
    for (const auto& row : rows) {
        for (const auto& word : row.list("words", " ")) {
            xml.add("SubtleCode", {{"Type", row.choice("where", {"everywhere", "names", "chat"})}, {"Code", word}});
            // Words for "everywhere" count for names too; only those for "chat" are left out.
            if (row["where"] != "chat")
                bannedInNames.push_back(word);
        }
    }
    // The comparison is exact, so "npc" in lower case would not do.
    rows.front().require(std::ranges::count(bannedInNames, "NPC") > 0, "\"NPC\" is the computer's own name");
    compilation.emit("xml/SubtleCode.xml", xml);
    return bannedInNames;
}

// A banned word is refused anywhere inside the name, but only in the same case. The letters are
// taken as unsigned char because isalnum is undefined for negative values.
bool isLegalName(const std::string& name, const std::vector<std::string>& banned) {
    return name.size() <= kLongestName &&
           std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter); }) &&
           std::ranges::none_of(banned, [&](const auto& word) { return name.find(word) != std::string::npos; });
}

void compileNames(Compilation& compilation, const std::vector<std::string>& banned) {
    XmlWriter xml;
    const auto& rows = compilation.source["names"];
    // With three rows, distinct parts and the check by choice below, the other two must be male
    // and female, in either order.
    rows.front().require(rows.size() == 3 && rows.front()["part"] == "first",
                         "the parts are first, male and female");
    for (const auto& row : rows) {
        const int sex = row.choice("part", {"first", "male", "female"});
        row.require(!row["values"].empty(), "a part needs values");
        for (const auto& value : row.list("values", " ")) {
            xml.add("Name", {{"Type", sex == 0 ? 1 : 2}, {"Sex", sex}, {"Value", value}});
            if (sex == 0)
                continue;
            // Tries each first part with each value of this row, so one long value can fail
            // through a single partner: "Thunder" and "Wolf" make 11 letters and pass, "Thunder"
            // and "Falcon" make 13 and do not.
            for (const auto& first : rows.front().list("values", " "))
                row.require(isLegalName(first + value, banned), first + value + " would be refused as a name");
        }
    }
    compilation.emit("xml/NameData.xml", xml);
}

/// The codes whose message box the game takes from this table.
constexpr int kExplainedCodes[] = {20001, 20002, 20003, 20004, 20005, 20007, 20021, 30001, 30007,
                                   30022, 30023, 30024, 30025, 30027, 30039, 30040, 40004};

void compileErrors(Compilation& compilation) {
    XmlWriter xml;
    const auto& rows = compilation.source["errors"];
    for (const auto& row : rows)
        xml.add("Area", {{"Id", row.number("code")}, {"Value", row["text"]}});
    // The table may hold further codes, but each of these needs a row with a text that is not
    // empty.
    for (const int code : kExplainedCodes) {
        const auto explains = [&](const Row& row) { return row.number("code") == code && !row["text"].empty(); };
        rows.back().require(std::ranges::any_of(rows, explains), "no text for the code " + std::to_string(code));
    }
    compilation.emit("xml/ServerError.xml", xml);
}

}  // namespace

void compileWords(Compilation& compilation) {
    compileTips(compilation);
    // The inner call finishes first, so the filter is emitted before the names.
    compileNames(compilation, compileFilter(compilation));
    compileErrors(compilation);
}

}  // namespace packer
