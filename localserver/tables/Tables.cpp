/*
 * Loads the XML tables once at construction and indexes their top-level records by a numeric
 * field. The queries then walk those maps in ascending key order, which their results rely on.
 */
#include "localserver/tables/Tables.h"

#include <set>

namespace localserver {
namespace {

/// The records with that element name, or all of them, by the number in their key field.
Table index(const std::vector<Record>& records, const std::string& key, const std::string& element = {}) {
    Table table;
    for (const auto& record : records) {
        // Of two records with the same key, the later one in the file replaces the earlier.
        if (element.empty() || record.element == element)
            table[record.number(key)] = record;
    }
    return table;
}

}  // namespace

Tables::Tables(const std::string& assetFolder) {
    // The folder is joined without a separator, so it must end with one.
    const auto read = [&](const std::string& name) { return readTable(assetFolder + "xml/" + name); };

    cards = index(read("Card.xml"), "ID");
    cardShop = index(read("Cardshop.xml"), "Card", "Data");
    rewards = index(read("generalgain.xml"), "Id", "Area");
    achievements = index(read("Result.xml"), "ID", "Result");

    // This file holds two kinds of record side by side, so it is parsed once and indexed twice.
    const auto campaign = read("MessionInfo.xml");
    areas = index(campaign, "GrowId", "Area");
    missions = index(campaign, "ID", "Mession");

    const auto actions = read("Battle.xml");
    actionGroups = index(actions, "GrowId", "Area");
    actionBattles = index(actions, "ID", "Battle");

    const auto contest = read("Contest.xml");
    ranks = index(contest, "Level", "Rank");
    rankRewards = index(contest, "Rank", "RankGain");
}

std::vector<int> Tables::drawableCards(int stars) const {
    const std::set drawableSets = {1, 2, 3, 10};
    std::vector<int> ids;
    for (const auto& [id, card] : cards) {
        if (card.number("Rarity") == stars && drawableSets.contains(card.number("Set")))
            ids.push_back(id);
    }
    return ids;
}

int Tables::rankFor(int glory) const {
    int reached = 1;
    // Keeps the last level whose need is met, so needs should rise with the level. With needs of
    // 0, 100 and 300 for levels 1 to 3, a glory of 150 gives 2.
    for (const auto& [level, rank] : ranks) {
        if (glory >= rank.number("NeedHonor"))
            reached = level;
    }
    return reached;
}

}  // namespace localserver
