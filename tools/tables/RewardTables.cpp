/*
 * Checks the tables of rewards, achievements, ranks, standings and shop offers, and writes them as
 * four XML files. compileRewards runs one step per file; the steps share only the compilation, to
 * which they add files and the pictures they name. Ids and levels are not read from the tables but
 * counted from 1 in row order, so moving a row changes its number in the output.
 */
#include "tools/tables/Compilation.h"

namespace packer {
namespace {

constexpr int kDailyTab = 2;
constexpr size_t kAchievementCount = 11;
constexpr size_t kAchievementLevels = 3;
constexpr size_t kFewestRanks = 3;

/// How many "#"-separated parts the game reads of a reward's texts.
struct TemplateParts {
    size_t title = 1;
    size_t content = 1;
    size_t progress = 0;
};

// Looks for the whole key first and only then for a part of it. The order matters:
// "rechargeGainTime" contains "recharge" but gets two progress parts from the map, while
// "recharge1" falls through to three. An entry of {} means the defaults: one title part, one
// content part, no progress.
TemplateParts partsOf(const Row& row) {
    static const std::map<std::string, TemplateParts> kByKey = {
        {"loginGrainMoney", {}}, {"loginGrainGold", {}},          {"loginGrainRank", {1, 3, 0}},
        {"level", {2, 1, 2}},    {"energyGrain", {1, 4, 0}},      {"tournamentGrain", {1, 3, 0}},
        {"fixGrain", {1, 2, 0}}, {"rechargeGainTime", {1, 1, 2}}, {"firstRecharge", {1, 1, 2}},
        {"mission", {1, 1, 2}}};
    const auto& key = row["key"];
    if (const auto found = kByKey.find(key); found != kByKey.end())
        return found->second;
    if (key.find("recharge") != std::string::npos)
        return {1, 1, 3};
    row.require(key.find("Daily") != std::string::npos, "the game cannot word a reward \"" + key + "\"");
    return {1, 2, 2};
}

void checkParts(const Row& row, const std::string& column, size_t expected) {
    // Empty parts are dropped before counting, so "a##b" has two parts. Where 0 is expected, as
    // for the progress of "loginGrainMoney", an empty cell passes.
    auto parts = split(row[column], "#");
    std::erase(parts, "");
    row.require(parts.size() == expected, column + " needs " + std::to_string(expected) + " non-empty parts");
}

void checkReward(const Row& row) {
    const auto parts = partsOf(row);
    checkParts(row, "title", parts.title);
    checkParts(row, "content", parts.content);
    checkParts(row, "progress", parts.progress);
    // Called for its check alone; the empty word in the list lets a reward go without a page.
    row.choice("page", {"", "UIMarketPay", "UIDNF", "UIDNF#", "UIPK", "UIAction", "UICopy"});
    // Compares two yes-or-no answers, so both mistakes are caught: a "Daily" key on tab 1 and any
    // other key on tab 2. The limits of number also refuse a tab other than 1 or 2.
    row.require((row.number("tab", 1, kDailyTab) == kDailyTab) == (row["key"].find("Daily") != std::string::npos),
                "exactly the keys of daily tasks contain \"Daily\"");
}

void compileGains(Compilation& compilation) {
    XmlWriter xml;
    int id = 0;
    const auto& rows = compilation.source["rewards"];
    for (const auto& row : rows) {
        checkReward(row);
        xml.add("Area", {{"Id", ++id},
                         {"Title", row["title"]},
                         {"Des", row["key"]},
                         {"Content1", row["content"]},
                         {"LoginProgress", row["progress"]},
                         {"Anim", row.number("count")},
                         {"Image", row["icon"]},
                         {"EveryDay", row.number("tab") == kDailyTab},
                         {"Money", row.number("money")},
                         {"Diamond", row.number("gold")},
                         {"Energy", row.number("energy")},
                         {"CardID", compilation.cards.optionalId(row, "card")},
                         {"Fragment", row.number("fragments")},
                         {"Page", row["page"]},
                         {"Type", row["tab"]}});
        compilation.use(AssetUse::Kind::Picture, row["icon"] + ".png", row);
    }
    for (const std::string key : {"recharge1", "recharge2888"}) {
        // The key must exist and its card cell be filled; a row with the right key but no card
        // does not count.
        const auto offersCard = [&](const Row& row) { return row["key"] == key && !row["card"].empty(); };
        rows.back().require(std::ranges::any_of(rows, offersCard), "a reward " + key + " must give a card");
    }
    compilation.emit("xml/generalgain.xml", xml);
}

// Builds the nested records of one achievement. With targets "5 20 50", gold "1 2 3" and the
// description "Win # battles", the second record gets GrowID 2, "Win 20 battles", the deed
// followed by ":20", and 2 gold.
XmlWriter achievementLevels(const Row& row) {
    const auto targets = row.list("targets", " ");
    const auto gold = row.list("gold", " ");
    const auto wording = split(row["description"], "#");
    row.require(targets.size() == kAchievementLevels && gold.size() == kAchievementLevels,
                "an achievement has three levels");
    row.require(wording.size() == 2, "the description needs one \"#\"");
    XmlWriter levels;
    for (size_t i = 0; i < kAchievementLevels; ++i) {
        // toNumber is used only to check; the records take the words as they stand in the cell.
        row.require(row.toNumber(targets[i]) > 0 && row.toNumber(gold[i]) > 0, "targets and gold are positive");
        levels.add("Grow", {{"GrowID", static_cast<int>(i) + 1},
                            {"Des", wording[0] + targets[i] + wording[1]},
                            {"Obj", row["deed"] + ":" + targets[i]},
                            {"GainGold", gold[i]}});
    }
    return levels;
}

void compileAchievements(Compilation& compilation) {
    XmlWriter xml;
    int id = 0;
    const auto& rows = compilation.source["achievements"];
    rows.back().require(rows.size() == kAchievementCount, "the protocol carries exactly eleven achievements");
    for (const auto& row : rows) {
        xml.add("Result", {{"ID", ++id}, {"Name", row["name"]}, {"Icon", row["icon"]}}, achievementLevels(row));
        compilation.use(AssetUse::Kind::Picture, row["icon"] + ".png", row);
    }
    compilation.emit("xml/Result.xml", xml);
}

void compileArena(Compilation& compilation) {
    XmlWriter xml;
    const auto& ranks = compilation.source["ranks"];
    ranks.back().require(ranks.size() >= kFewestRanks, "there are at least three ranks");
    int level = 0;
    // Starts at -1 so that the first rank may need 0 glory. After that each rank must need more
    // than the one before: with 0 and 100 read, the third needs at least 101.
    int glory = -1;
    for (const auto& row : ranks) {
        glory = row.number("glory", glory + 1);
        xml.add("Rank", {{"Level", ++level},
                         {"NeedHonor", glory},
                         {"RankName", row["name"]},
                         {"GainMoney", row.number("money")}});
        // The record above has already raised level, so the first rank uses lv1.png. A new rank
        // therefore needs a picture with the next number.
        compilation.use(AssetUse::Kind::Picture, "artresource/Icon/b/lv" + std::to_string(level) + ".png", row);
    }
    const auto& standings = compilation.source["standings"];
    int place = 0;
    for (const auto& row : standings) {
        // The last row is recognised by its address, so the loop must go by reference; a copy
        // would never match. Places rise from 1 and the last row must hold 0, as in 1, 2, 10, 0.
        place = &row == &standings.back() ? row.number("place", 0, 0) : row.number("place", place + 1);
        xml.add("RankGain", {{"Rank", place}, {"Des", row["description"]}, {"GainGold", row.number("gold")}});
    }
    compilation.emit("xml/Contest.xml", xml);
}

void compileShop(Compilation& compilation) {
    XmlWriter xml;
    for (const auto& row : compilation.source["shop"]) {
        // Without this check a misspelt currency would match none of the three prices below and
        // the card would be written with a price of 0 in all of them.
        row.choice("currency", {"money", "gold", "fragments"});
        // Puts the price under its own currency and 0 under the others: a price of 50 in gold
        // gives Money 0, Gold 50, Fragment 0. The price is at least 1, so exactly one of the three
        // is not 0.
        const auto priceIn = [&](const char* currency) {
            return row["currency"] == currency ? row.number("price", 1) : 0;
        };
        xml.add("Data", {{"Card", compilation.cards.named(row["card"], row).id},
                         {"level", row.number("level", 1)},
                         {"Money", priceIn("money")},
                         {"Gold", priceIn("gold")},
                         {"Fragment", priceIn("fragments")}});
    }
    compilation.emit("xml/Cardshop.xml", xml);
}

}  // namespace

void compileRewards(Compilation& compilation) {
    compileGains(compilation);
    compileAchievements(compilation);
    compileArena(compilation);
    compileShop(compilation);
}

}  // namespace packer
