// The tutorial swallows every touch outside its fixed holes, so data that strays from its script locks a player in.

#include "tools/tables/Compilation.h"

namespace packer {
namespace {

// checkFirstBattle demands a missile skill of this card.
constexpr int kBombId = 40001;
constexpr size_t kOpeningMissions = 4;

void checkFirstBattle(const Row& mission, const CardCatalogue& cards) {
    // The cards found are not used; the lookup itself is the check.
    for (const int id : {10001, 10002, 21001, 21002, 21003})
        cards.withId(id, mission);
    const auto& bomb = cards.withId(kBombId, mission);
    const auto* missile = bomb.skill("missile");
    // This throws if there is no missile, so the loop below can read its value.
    bomb.row.require(missile && missile->all && missile->trigger.empty(), "the first bomb needs a missile at all");
    for (const int id : {29901, 29902}) {
        const auto& paratrooper = cards.withId(id, mission);
        // With a missile value of 3, a paratrooper may have 3 hp but not 4.
        paratrooper.row.require(paratrooper.skills.empty() && paratrooper.row.number("hp") <= missile->value,
                                "paratroopers must fall to the first bomb");
    }
    mission.require(mission.number("energy") == 0, "the first mission is free");
    for (const auto* enemy : cards.deckOf(mission))
        mission.require(enemy->kind() == CardKind::Unit, "the first mission has only units");
    const auto& reward = cards.named(mission["first"], mission);
    mission.require(reward.kind() == CardKind::Unit, "the first mission must give a unit to put into the team");
    mission.require(!reward.isUnique(), "the first mission's card must not be limited to one per team");
}

}  // namespace

// Runs after the compiling steps and writes nothing. It goes by row order: the first mission, the
// first four missions and the first shop offer are the ones checked, so reordering those tables
// can make it fail.
void checkTutorial(const Compilation& compilation) {
    const auto& missions = compilation.source.grouped("missions");
    // Must come before the loop, which indexes the first four rows.
    missions.back().require(missions.size() >= kOpeningMissions, "the tutorial needs four missions");
    checkFirstBattle(missions.front(), compilation.cards);
    for (size_t i = 0; i < kOpeningMissions; ++i)
        missions[i].number("level", 1, 1);

    const auto& offer = compilation.source["shop"].front();
    offer.require(offer.number("level") == 1 && compilation.cards.named(offer["card"], offer).upgradeId != 0,
                  "the first offer must be open at level 1 and upgradable");
}

}  // namespace packer
