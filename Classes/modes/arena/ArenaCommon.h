#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "core/Engine.h"
#include "core/records/PvpRecords.h"

// What the arena's pages have in common.

namespace kvor {

inline constexpr int kConfirmTitle = 20217;
/// How far the arena's buttons sink while they are pressed.
inline constexpr float kArenaButtonDrop = 3;
/// As an opponent's id, leaves the choice to the server.
inline constexpr std::int64_t kAnyOpponent = 0;

/// Opens the spinner and asks for a battle against this player.
void requestArenaBattle(std::int64_t opponentId);
/// Warns that an attack ends the own protection. The second button goes ahead.
void askToBreakProtection(const std::string& title, MenuCallback onButton, Ordinal z);

/// The badge of a military rank in its frame; a level that the rank table lacks leaves the frame empty.
Ref<Sprite> makeRankBadge(int level);
/// The band of the daily reward that the own place falls in, or null.
const TRankRewardTable* ownRewardBand();

/// The whole hours or minutes until the next daily settlement.
std::string timeToSettlement();
/// How long ago a report's battle was.
std::string ageText(std::time_t seconds);

}  // namespace kvor
