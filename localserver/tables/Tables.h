#pragma once

#include <map>
#include <string>

#include "localserver/model/Refusal.h"
#include "localserver/tables/TableFile.h"

namespace localserver {

/// The records of one kind by their numeric key.
struct Table : std::map<int, Record> {
    /// Refuses the request when there is no such record.
    const Record& get(int key) const {
        const auto found = find(key);
        require(found != end(), Code::BadRequest);
        return found->second;
    }
};

/// The data tables that the server shares with the client.
struct Tables {
    explicit Tables(const std::string& assetFolder);

    /// The highest rank that this much glory reaches.
    int rankFor(int glory) const;

    /// The cards of that quality that draws can give.
    std::vector<int> drawableCards(int stars) const;

    Table cards;
    Table cardShop;
    Table areas;
    Table missions;
    Table actionGroups;
    Table actionBattles;
    Table ranks;
    Table rankRewards;
    Table rewards;
    Table achievements;
};

}  // namespace localserver
