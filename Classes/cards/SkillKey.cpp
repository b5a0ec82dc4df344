/*
 * Translates between skill keys, texts and default moments through one table. Table and enum both
 * grow from KVOR_SKILLS, so a key's number is also its index here.
 */
#include "cards/SkillKey.h"

#include <array>

namespace kvor {
namespace {

struct SkillFacts {
    const char* text;
    cardActedType moment;
};

#define KVOR_SKILL_FACTS(name, text, moment) SkillFacts{text, cardActedType::moment},
// The extra first entry belongs to None and moves "protect" to index 1, in step with the enum.
constexpr std::array kSkills{SkillFacts{"", cardActedType::Never}, KVOR_SKILLS(KVOR_SKILL_FACTS)};
#undef KVOR_SKILL_FACTS

}  // namespace

SkillKey skillKeyFromText(std::string_view text) {
    for (std::size_t number = 1; number < kSkills.size(); ++number) {
        if (text == kSkills[number].text)
            return static_cast<SkillKey>(number);
    }
    return SkillKey::None;
}

const char* skillKeyText(SkillKey key) {
    return kSkills[skillNumber(key)].text;
}

cardActedType defaultMoment(SkillKey key) {
    return kSkills[skillNumber(key)].moment;
}

SkillKey lastSkill() {
    // The size includes the entry for None, hence the subtraction.
    return static_cast<SkillKey>(kSkills.size() - 1);
}

}  // namespace kvor
