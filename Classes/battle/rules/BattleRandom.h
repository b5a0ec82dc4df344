#pragma once

#include <functional>
#include <string>
#include <vector>

/// Every chance that a battle rule takes. A client records the numbers of its own turns and takes those
/// of the opponent's turns from the record, so the count and the order of draws are part of every rule.
namespace kvor {

/// A fresh number from `base` to `base + range - 1`, or the next recorded one; -1 for no range.
int getRandonNum(int base, int range);
/// One draw among `count` things, in range whatever a peer has recorded; -1 and no draw for none.
int drawIndex(int count);

/// From 1 to 10000.
int drawChance();
inline constexpr int kEvenChance = 5000;
/// An id for a random summon, which the card table may lack.
int drawSummonId();

/// Whether the turn being resolved takes the numbers that another client, or the record, drew for it.
bool takesRecordedNumbers();

/// The numbers of a turn as they travel: "17|4999|311|".
std::vector<int> parseRandomNumbers(const std::string& text);
/// Replaces the numbers that the coming turn will take.
void loadRandomNumbers(const std::string& text);

/// Gives a number from 0 to `range - 1`.
using BattleGenerator = std::function<int(int range)>;
/// Replaces the source of fresh numbers and returns the former one.
BattleGenerator setBattleGenerator(BattleGenerator generator);

/// Marks the start of the numbers from which `RoundEndDraws` is seeded.
void beginTurnDraws();

/// The end of a round comes after its numbers have been sent. While one of these lives, a match between
/// players therefore draws, unrecorded, from a generator that both clients seed alike.
class RoundEndDraws {
public:
    RoundEndDraws();
    ~RoundEndDraws();
    RoundEndDraws(const RoundEndDraws&) = delete;
    RoundEndDraws& operator=(const RoundEndDraws&) = delete;
};

}  // namespace kvor
