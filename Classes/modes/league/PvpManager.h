#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "cards/CardTypes.h"
#include "core/records/PvpRecords.h"

namespace kvor {

/// The player's standing in the PvP league, as the server last reported it.
struct PvpManager {
    static PvpManager* getInstance();
    static void deleteInstance();

    int winCount = 0;
    int loseCount = 0;
    int gamesInProgress = 0;
    int deckType = 0;
    int badge = 0;
    int shopResetCount = 0;
    bool leagueOpen = true;
    bool showOwnCards = false;
    std::time_t shopResetTime = 0;  ///< On the device's clock.
    std::string season;
    std::vector<TPvpShop> shopGoods;
    std::vector<int> boughtGoods;
    CardArray ownedCards;   ///< The league's card pool.
    CardArray chosenCards;  ///< The league deck.
};

}  // namespace kvor
