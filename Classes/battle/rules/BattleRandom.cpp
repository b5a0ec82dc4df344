/*
 * Supplies every random number of a battle and keeps two clients in step. Fresh numbers are
 * appended to game().battleRandomLog, recorded ones are taken from its front, and both kinds are
 * mixed into a digest of the turn. When a real-time match reaches the end of a round, that digest
 * seeds a separate engine, so both sides draw alike without sending anything. beginTurnDraws must
 * therefore run at the same point of the turn on both clients.
 */
#include "battle/rules/BattleRandom.h"

#include <cstdint>
#include <optional>
#include <random>
#include <utility>

#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr int kChanceRange = 10000;
constexpr int kFirstSummonId = 25000;
// A count, not an upper bound: the ids run from 25000 to 52999.
constexpr int kSummonIdRange = 28000;

int drawFromEntropy(int range) {
    static std::mt19937 source(std::random_device{}());
    return static_cast<int>(source() % static_cast<unsigned>(range));
}

struct Dice {
    BattleGenerator generator = drawFromEntropy;
    std::uint32_t turnDigest = 0;
    /// The standard fixes this engine's output, so clients on any platform agree.
    std::optional<std::mt19937> roundEnd;
};

Dice& dice() {
    static Dice instance;
    return instance;
}

/// One round of FNV-1a.
std::uint32_t mixed(std::uint32_t digest, int number) {
    return (digest ^ static_cast<std::uint32_t>(number)) * 16777619u;
}

int nextNumber(int base, int range) {
    const GlobalData& state = game();
    std::vector<int>& log = game().battleRandomLog;
    if (takesRecordedNumbers()) {
        if (!log.empty()) {
            // Handed out as it stands, without a check against base and range; drawIndex brings it
            // into range for its callers.
            const int recorded = log.front();
            log.erase(log.begin());
            logInfo("1~Random===%d", recorded);
            return recorded;
        }
        // The turn is resolved unlike where it was recorded, and the two clients part ways.
        logError("Round %d draws more numbers than were recorded", game().getRound());
    }
    if (state.battleOwner != me) {
        logInfo("%s %d %d %zu", state.battleOwner.c_str(), static_cast<int>(state.battleMode),
                static_cast<int>(state.opponentOffline), log.size());
    }
    const int drawn = log.emplace_back(base + dice().generator(range));
    logInfo("2~Random===%d", drawn);
    return drawn;
}

}  // namespace

bool takesRecordedNumbers() {
    const GlobalData& state = game();
    const bool opponentsRound =
        state.battleOwner != me && state.battleMode != BattleMode::Local && !state.opponentOffline;
    return opponentsRound || state.battleMode == BattleMode::Replay || state.ownRoundReceived;
}

int getRandonNum(int base, int range) {
    // Leaves before the log and the digest are touched, so an empty choice does not shift later
    // draws.
    if (range <= 0)
        return -1;
    // Takes the remainder itself because the standard distributions may differ between libraries.
    // With base 1 and range 10000, an output of 12345 gives 2346.
    if (auto& roundEnd = dice().roundEnd)
        return base + static_cast<int>((*roundEnd)() % static_cast<unsigned>(range));
    const int number = nextNumber(base, range);
    dice().turnDigest = mixed(dice().turnDigest, number);
    return number;
}

int drawIndex(int count) {
    if (count <= 0)
        return -1;
    // A remainder in C++ takes the sign of the dividend: for a count of 5, a recorded 17 gives 2,
    // and -7 gives -2, which becomes 3.
    const int remainder = getRandonNum(0, count) % count;
    return remainder < 0 ? remainder + count : remainder;
}

int drawChance() {
    return getRandonNum(1, kChanceRange);
}

int drawSummonId() {
    return getRandonNum(kFirstSummonId, kSummonIdRange);
}

std::vector<int> parseRandomNumbers(const std::string& text) {
    std::vector<int> numbers;
    for (const auto& piece : GlobalData::splite(text, "|")) {
        if (piece != " ")
            numbers.push_back(GlobalData::string2int(piece));
    }
    return numbers;
}

void loadRandomNumbers(const std::string& text) {
    game().battleRandomLog = parseRandomNumbers(text);
}

BattleGenerator setBattleGenerator(BattleGenerator generator) {
    return std::exchange(dice().generator, std::move(generator));
}

void beginTurnDraws() {
    dice().turnDigest = 2166136261u;
}

RoundEndDraws::RoundEndDraws() {
    // Other kinds of battle leave the engine empty, so their draws go through the log as usual.
    if (game().battleKind == BattleKind::RealTimePvp)
        dice().roundEnd.emplace(mixed(dice().turnDigest, game().getRound()));
}

RoundEndDraws::~RoundEndDraws() {
    // Ends the seeded draws outright, so two of these objects must not overlap.
    dice().roundEnd.reset();
}

}  // namespace kvor
