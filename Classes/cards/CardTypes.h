#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace kvor {

class card;
class Skill;

/// The kind of a card is the ten-thousands of its id.
namespace CardKind {
enum : int {
    Leader = 1,
    Unit = 2,    ///< The ordinary battle card: stands in the front row and attacks.
    Fort = 3,    ///< Stands beside the leader and only casts.
    Tactic = 4,  ///< Casts in the turn it is played and then leaves the field.
};
}  // namespace CardKind

/// The kind as the zones count it: one less.
enum class CardType { None = -1, Leader, Unit, Fort, Tactic };

constexpr CardType cardTypeOfKind(int kind) {
    return static_cast<CardType>(kind - 1);
}
constexpr int kindOfCardType(CardType type) {
    return static_cast<int>(type) + 1;
}

/// The moments at which skills fire. Those marked passive only tell a skill's nature and are never fired.
enum class cardActedType {
    Never = -1,
    Passive = 0,
    Played = 1,
    TurnStart = 2,
    OwnAction = 3,  ///< Passive: the skill phase takes the skills that name no moment.
    Attacked = 5,
    AfterHit = 6,  ///< Passive.
    Injured = 7,
    AfterKill = 8,  ///< Passive.
    Died = 9,
    AttacksEnd = 10,
    Favored = 12,  ///< Passive.
    Usurped = 14,  ///< Passive.
    RoundEnd = 15,
};

/// A skill's three animations.
enum class animType { Own, Target, Loop };

/// Cards that are owned, as a zone holds them.
using CardArray = std::vector<engine::Ref<card>>;
/// Cards that are borrowed.
using CardList = std::vector<card*>;
using SkillList = std::vector<engine::Ref<Skill>>;

/// A skill that waits to answer a hit, and the card that will cast it.
struct QueuedSkill {
    engine::Ref<card> caster;
    engine::Ref<Skill> skill;
};

}  // namespace kvor
