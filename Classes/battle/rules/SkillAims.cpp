/*
 * Describes, as a table, the skills that are aimed at cards: whom they may hit, which effect they
 * have and when the answer to them is shown. SkillCast looks its skill up here and follows the
 * entry, and it also takes an entry as proof that the skill can be cast. The small templates turn
 * methods of card into the plain function pointers that a SkillAim stores.
 */
#include "battle/rules/SkillAims.h"

#include <algorithm>

namespace kvor {
namespace {

using enum eFitType;

template <card& (card::*Effect)(const Cast&)>
card* strike(card& target, const Cast& cast) {
    // Passes on the card that the effect names, which need not be the target; reactions are then
    // recorded for that card.
    return &(target.*Effect)(cast);
}

template <void (card::*Effect)(const Cast&)>
card* help(card& target, const Cast& cast) {
    (target.*Effect)(cast);
    return &target;
}

template <bool (card::*Effect)(const Cast&)>
card* helpIfAllowed(card& target, const Cast& cast) {
    // A refusal becomes null. A cast on one card then records nothing, whereas a cast on all still
    // records the target.
    return (target.*Effect)(cast) ? &target : nullptr;
}

template <bool (card::*Test)() const>
bool livingAnd(const card& caster) {
    // Life is tested first, so a dead caster fails whatever the other test would say.
    return caster.isAlive() && (caster.*Test)();
}

bool living(const card& caster) {
    return caster.isAlive();
}

// Lets the answer to a clean be shown even when the caster is dead.
bool always(const card& /*caster*/) {
    return true;
}

// Every entry needs worksOnCaster, which is called without a null check. Only Treat may go without
// hit, because SkillCast handles it before it would use that pointer. The filters serve the choice
// of a single target; a cast on all ignores them.
const std::vector<SkillAim> kAims{
    {.key = SkillKey::Missile,
     .answer = SkillKey::Payback,
     .hit = strike<&card::missile>,
     .worksOnCaster = livingAnd<&card::isUnit>},
    {.key = SkillKey::Blast, .answer = SkillKey::Payback, .hit = strike<&card::blast>, .worksOnCaster = living},
    {.key = SkillKey::Enfeeble,
     .answer = SkillKey::Payback,
     .hit = strike<&card::enfeeble>,
     .worksOnCaster = living},
    {.key = SkillKey::Threaten,
     .answer = SkillKey::Payback,
     .filters = {fitNearlyReady, fitNotJammed, fitNotImprisoned, fitNotStunned, fitAlive, fitCanAttack},
     .hit = strike<&card::threaten>,
     .worksOnCaster = livingAnd<&card::canBeThreatened>},
    {.key = SkillKey::Chaos,
     .answer = SkillKey::Payback,
     .filters = {fitNotChaotic, fitNotJammed, fitNearlyReady, fitAlive},
     .hit = strike<&card::chaos>,
     .worksOnCaster = livingAnd<&card::canBeConfused>},
    {.key = SkillKey::Jam,
     .answer = SkillKey::Payback,
     .filters = {fitNearlyReady, fitNotJammed, fitAlive},
     .hit = strike<&card::jam>,
     .worksOnCaster = livingAnd<&card::canBeJammed>},

    {.key = SkillKey::Protect,
     .answer = SkillKey::Favor,
     .hit = helpIfAllowed<&card::protect>,
     .worksOnCaster = living},
    {.key = SkillKey::Rouse,
     .answer = SkillKey::Favor,
     .filters = {fitReady, fitNotJammed, fitNotStunned, fitNotImprisoned, fitHasBuffSkill, fitAlive},
     .skipsCardsThatActed = true,
     .hit = help<&card::rouse>,
     .worksOnCaster = livingAnd<&card::canBeSpurred>},
    {.key = SkillKey::Lead,
     .answer = SkillKey::Favor,
     .filters = {fitReady, fitNotJammed, fitNotStunned, fitNotImprisoned, fitAlive},
     .skipsCardsThatActed = true,
     .hit = help<&card::lead>,
     .worksOnCaster = livingAnd<&card::canBeSpurred>},
    {.key = SkillKey::Heal,
     .answer = SkillKey::Favor,
     .filters = {fitWounded, fitNotRadiated, fitAlive},
     .hit = help<&card::heal>,
     .worksOnCaster = livingAnd<&card::canBeHealed>},
    {.key = SkillKey::Clean,
     .answer = SkillKey::Favor,
     .filters = {fitHasClearableDebuff, fitAlive},
     .hit = helpIfAllowed<&card::clean>,
     .worksOnCaster = always},
    // Treat goes by position, so only its answer is described here.
    {.key = SkillKey::Treat, .answer = SkillKey::Favor, .worksOnCaster = livingAnd<&card::canBeHealed>},
};

}  // namespace

const SkillAim* findSkillAim(SkillKey key) {
    // The first entry with the key wins, so a second one would have no effect. The pointer stays
    // valid because the table is constant.
    const auto found = std::ranges::find(kAims, key, &SkillAim::key);
    return found == kAims.end() ? nullptr : &*found;
}

}  // namespace kvor
