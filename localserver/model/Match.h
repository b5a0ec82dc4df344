#pragma once

#include <array>

#include "localserver/model/Player.h"

namespace localserver {

struct Round {
    CardId card = -1;
    int cardsLeft = 0;
    std::string numbers;  ///< Its random numbers, exactly as the client sent them.
};

struct MatchSide {
    static constexpr int kNotHeld = -1;

    PlayerId player = 0;
    std::string name;
    std::vector<CardId> deck;
    int awaitedRound = 0;
    int heldFrom = kNotHeld;  ///< While it catches up after rejoining: how many rounds it was given.
    bool knowsResult = false;
};

/// A real-time match. Side 0 plays the odd rounds.
struct Match {
    static constexpr int kUndecided = -1;

    int id = 0;
    bool inLeague = false;
    std::array<MatchSide, 2> sides;
    std::vector<Round> rounds;
    Time lastActivity = 0;
    Time deadline = 0;  ///< Of the mover's choice or, once decided, of the other side's report. 0 is none.
    int helpRound = 0;  ///< The round that the waiting side was asked to play for the absent mover.
    int winner = kUndecided;

    int nextRound() const { return static_cast<int>(rounds.size()) + 1; }
    int mover() const { return static_cast<int>(rounds.size() % 2); }
    int sideOf(PlayerId player) const { return sides[0].player == player ? 0 : 1; }
    bool isDecided() const { return winner != kUndecided; }
};

}  // namespace localserver
