/*
 * Fills an empty ladder with made-up opponents, one per name. A name's place in the list sets the
 * rival's level, glory and card quality, so reordering the names changes who is strong. The teams
 * are drawn with the world's dice and stored through the given work.
 */
#include <algorithm>
#include <array>

#include "localserver/commands/Arena.h"

namespace localserver {
namespace {

constexpr std::array kNames = {"Dustdevil", "Halberd",  "Ironwill", "Kestrel7",  "Longshot",  "Maverick",
                               "NightOwl",  "OldFlint", "Palisade", "Quicksand", "RedKite",   "Sabretooth",
                               "Tempest",   "Undertow", "Vantage",  "Whiplash",  "Yeoman",    "Zenith",
                               "Anvilhead", "Bulwark",  "Cinder",   "Drumfire",  "Earthwork", "Firebrand"};
constexpr int kRivalsPerTier = 6;
constexpr std::size_t kTeamSize = 11;

/// A leader and ten others, each drawn with the given stars or one more.
std::vector<CardId> rollTeam(Work& work, int stars) {
    std::vector<CardId> offer = work.tables.drawableCards(stars);
    const auto better = work.tables.drawableCards(stars + 1);
    offer.insert(offer.end(), better.begin(), better.end());
    std::ranges::shuffle(offer, work.world.dice);

    const auto leader = std::ranges::find_if(offer, isLeader);
    // Without a leader in the offer, card 10001 leads, which passes `isLeader`. The loop then
    // skips other leaders, and a small offer gives a team of fewer than eleven.
    std::vector<CardId> team = {leader == offer.end() ? 10001 : *leader};
    for (const CardId card : offer) {
        if (!isLeader(card) && team.size() < kTeamSize)
            team.push_back(card);
    }
    return team;
}

}  // namespace

void seedRivals(Work& work) {
    if (!work.world.store.ladder().empty())
        return;
    for (int strength = 0; strength < std::ssize(kNames); ++strength) {
        Player rival;
        rival.name = kNames.at(strength);
        // No login can name an account with a bare colon in it.
        rival.account = "rival:" + rival.name;
        // At strength 7 this gives level 17, glory 10 + 4 * 49 = 206 and, from 1 + 7 / 6, cards of
        // two or three stars.
        rival.level = 10 + strength;
        rival.arena.glory = 10 + 4 * strength * strength;
        rival.cards = rival.teams[0] = rollTeam(work, 1 + strength / kRivalsPerTier);
        work.world.store.addPlayer(rival);
    }
}

}  // namespace localserver
