/*
 * Resolves blast, which harms only forts and ignores protection, and missile, which harms units
 * and may be drawn to a shielding neighbour. `takeSkillDamage` lowers the HP before it calls
 * `dead()`, which depends on it; revival and payback come afterwards. Once `shield` has answered,
 * missile works only on the card it returned.
 */
#include <algorithm>

#include "cards/card.h"
#include "cards/card/CastSteps.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

int revivalDeferral(const Skill& skill) {
    return skill.all ? Deferral::CountedRevival + game().stepCounter++ : 0;
}

}  // namespace

card& card::blast(const Cast& cast) {
    if (cast.isJammed() || cancelsByIntercept(cast) || cardType != CardType::Fort)
        return *this;
    takeSkillDamage(cast, cast.amount());
    if (drawsResurrection())
        revive(revivalDeferral(cast.skill));
    payback(cast);
    return *this;
}

card& card::missile(const Cast& cast) {
    if (cast.isJammed())
        return *this;
    becomeDefender();
    if (!isUnit())
        return *this;

    card& hit = shield(cast);
    if (hit.intercepts(cast)) {
        createAnimationNode(cast.skill, &cast.caster, &hit, hitSteps(cast.skill));
        hit.recordIntercept(cast);
        return hit;
    }
    hit.takeSkillDamage(cast, hit.damageThroughEffects(cast.amount()));
    hit.payback(cast);
    // Here even a card that survived draws for its resurrection.
    if (hit.has(SkillKey::Resurrection) && fiftyPercent() && !hit.isAlive() && !hit.holds(SkillKey::Radiation))
        hit.revive(revivalDeferral(cast.skill));
    return hit;
}

int card::damageThroughEffects(int damage) const {
    const int protection = std::max(0, getRetainSkillValue(SkillKey::Protect));
    // Damage 5 against protect 3 and enfeeble 1 leaves 3. The result stops at 0, so strong
    // protection never turns a hit into healing.
    return std::max(0, damage - protection + getRetainSkillValue(SkillKey::Enfeeble));
}

void card::takeSkillDamage(const Cast& cast, int damage) {
    setAppHP(-damage);
    createAnimationNode(cast.skill, &cast.caster, this, hitSteps(cast.skill, {.hpDelta = -damage}));
    lostBloodAnimation(-damage, deferralIfAll(cast.skill, Deferral::Number));
    dead(deferralIfAll(cast.skill, Deferral::Death));
}

}  // namespace kvor
