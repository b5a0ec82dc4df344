#pragma once

#include <array>
#include <string>

#include "cards/SkillKey.h"

namespace kvor {

struct xmlSkill;

/// Whether a lingering effect helps or harms its card: the skill table's BuffType.
enum class eEffectType { None = 0, Beneficial = 1, Harmful = 2 };

/// What a skill is, whichever card has it: a copy of its record in the skill table.
struct SkillRecord {
    SkillKey key = SkillKey::None;
    std::string keyText;  ///< For the skill of an ordinary attack, the attack type.
    std::string name;
    std::string des;
    std::string allDes;
    std::string icon;
    std::array<std::string, 3> animations;  ///< By `animType`.
    std::string sound;
    int type = 1;
    int buffType = 1;
    int buffTurn = 0;
    bool isClear = false;
    int objType = 1;
    std::string buffDes;
};

/// How one card has a skill: the numbers of its spec string, and where this instance came from.
struct SkillTerms {
    int value = 0;
    int countryRule = 0;  ///< Only cards of this country are targets; 0 is any.
    bool all = false;     ///< Hits every fitting target instead of one.
    int attackedCount = 0;
    int injuredCount = 0;
    int playedCount = 0;
    int diedCount = 0;
    bool environmentSkill = false;  ///< Lent by the battlefield, and not shown on the face.
    bool ownSkill = true;           ///< False on the copies that payback and favor send back.
    engine::Weak<card> designatedTarget;
};

/// One skill of a card, parsed from a spec string such as "id='heal' n='3' all='1'". The card owns it.
class Skill : public engine::RefCounted, public SkillRecord, public SkillTerms {
public:
    static engine::Ref<Skill> create(const std::string& spec);
    /// A key that the skill table lacks gives a skill that never fires by moment.
    bool init(const std::string& spec);
    /// Makes this the carrier of the animations of an ordinary attack.
    void initAttack(const std::string& attackType);
    engine::Ref<Skill> Copy() const;
    /// The copy that payback or favor returns to the caster: aimed at it alone, and never returned again.
    engine::Ref<Skill> returnedTo(card& caster) const;

    bool isHaveOpportunity(cardActedType moment) const;
    /// Whether the spec string names a moment, which takes the skill out of its card's skill phase.
    bool hasExplicitTrigger() const { return attackedCount || injuredCount || playedCount || diedCount; }
    /// Cast in the skill phase: what rouse strengthens and mimic copies.
    bool isActive() const { return type == 1; }
    bool isHostile() const { return objType == 1; }
    /// Empty when the skill has none there.
    const std::string& animation(animType slot) const { return animations[static_cast<std::size_t>(slot)]; }
    std::string iconPicture() const { return "artresource/Icon/a/" + keyText + ".png"; }

private:
    void readItem(const std::string& item);
    void copyRecord(const xmlSkill& record);
    void initTrigger();

    unsigned triggers_ = 0;  ///< One bit for each moment.
};

}  // namespace kvor
