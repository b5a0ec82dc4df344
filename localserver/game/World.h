#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>

#include "localserver/game/Transport.h"
#include "localserver/store/Store.h"
#include "localserver/tables/Tables.h"

namespace localserver {

enum class Seeking { Nothing, Challenge, LeagueMatch };

/// What the server knows about one connection.
struct Peer {
    std::string checkedAccount;  ///< Whose secret was shown on it.
    std::optional<PlayerId> player;
    bool resumed = false;  ///< Signed in by a re-login, so the client still has its screens.
    Seeking seeking = Seeking::Nothing;
};

/// What all commands share. Only the store outlives the process.
struct World {
    World(const std::string& databasePath, const std::string& assetFolder, unsigned seed)
        : store(databasePath), tables(assetFolder), dice(seed) {}

    bool isOnline(PlayerId player) const { return online.contains(player); }

    /// A number from `low` to `high`, both included.
    int roll(int low, int high) { return std::uniform_int_distribution(low, high)(dice); }
    bool chance(int percent) { return roll(1, 100) <= percent; }
    template <class Items>
    const auto& pick(const Items& items) {
        require(!items.empty(), Code::NotAvailable);
        return items[static_cast<std::size_t>(roll(0, static_cast<int>(items.size()) - 1))];
    }

    Store store;
    const Tables tables;
    std::mt19937 dice;
    std::map<ConnectionId, Peer> peers;
    std::map<PlayerId, ConnectionId> online;  ///< The connection that a player's pushes take.
};

}  // namespace localserver
