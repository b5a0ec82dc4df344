#pragma once

#include <string_view>

#include "cards/CardTypes.h"

/// Every skill: its name in code, its key in the tables, and its moment unless a card names another.
/// The order gives the skills their numbers, which are tags on a card's face.
#define KVOR_SKILLS(X)                         \
    X(Protect, "protect", OwnAction)           \
    X(Armored, "armored", Passive)             \
    X(Pierce, "pierce", Passive)               \
    X(Enfeeble, "enfeeble", OwnAction)         \
    X(Fly, "fly", Passive)                     \
    X(Antiair, "antiair", Passive)             \
    X(Crumble, "crumble", Passive)             \
    X(Valor, "valor", Passive)                 \
    X(Combo, "combo", Passive)                 \
    X(Strafe, "strafe", Passive)               \
    X(Chaos, "chaos", OwnAction)               \
    X(Clean, "clean", OwnAction)               \
    X(Heal, "heal", OwnAction)                 \
    X(Treat, "treat", OwnAction)               \
    X(Jam, "jam", OwnAction)                   \
    X(Mimic, "mimic", OwnAction)               \
    X(Blast, "blast", OwnAction)               \
    X(Missile, "missile", OwnAction)           \
    X(Summon, "summon", OwnAction)             \
    X(Threaten, "threaten", OwnAction)         \
    X(Rouse, "rouse", OwnAction)               \
    X(Lead, "lead", OwnAction)                 \
    X(Unite, "unite", TurnStart)               \
    X(Crazy, "crazy", AfterHit)                \
    X(Assassinate, "assassinate", OwnAction)   \
    X(Thorns, "thorns", Injured)               \
    X(Intercept, "intercept", Attacked)        \
    X(Shield, "shield", Attacked)              \
    X(Payback, "payback", Never)               \
    X(Favor, "favor", Favored)                 \
    X(Usurp, "usurp", Usurped)                 \
    X(Refresh, "refresh", AttacksEnd)          \
    X(Resurrection, "resurrection", OwnAction) \
    X(Wall, "wall", Passive)                   \
    X(Raid, "raid", TurnStart)                 \
    X(Stun, "stun", Injured)                   \
    X(Radiation, "radiation", Passive)         \
    X(Crush, "crush", AfterKill)               \
    X(Imprison, "imprison", AfterHit)          \
    X(Poison, "poison", RoundEnd)              \
    X(Vampire, "vampire", AfterHit)            \
    X(Rescue, "rescue", AfterHit)              \
    X(Blockade, "blockade", AfterHit)

namespace kvor {

enum class SkillKey {
    None,
#define KVOR_SKILL_NAME(name, text, moment) name,
    KVOR_SKILLS(KVOR_SKILL_NAME)
#undef KVOR_SKILL_NAME
};

/// `SkillKey::None` for a text that names no skill.
SkillKey skillKeyFromText(std::string_view text);
const char* skillKeyText(SkillKey key);
cardActedType defaultMoment(SkillKey key);
/// The last of `KVOR_SKILLS`.
SkillKey lastSkill();

/// From 1; also the tag of the skill's looping animation on a card's face.
constexpr int skillNumber(SkillKey key) {
    return static_cast<int>(key);
}

}  // namespace kvor
