/*
 * Turns a card record into the values a display needs and defines how cards sort. Most values are
 * copied; the kind is computed from the id, and the icon names are cut out of the skill
 * descriptions.
 */
#include "core/widgets/TCardInfo.h"

#include <tuple>

#include "core/tables/TableRecords.h"

namespace kvor {
namespace {

constexpr int kIdsPerKind = 10000;
constexpr std::size_t kKeyStart = 4;

/// A skill's description begins `id='key'`, and its icon is named after the key.
std::string skillIconOf(const std::string& skill) {
    // For id='heal' the key starts at 4 and the closing quote is at 8, so 4 characters give
    // heal.png. Without a closing quote the rest of the text is taken.
    return skill.substr(kKeyStart, skill.find('\'', kKeyStart) - kKeyStart) + ".png";
}

}  // namespace

TCardInfo TCardInfo::from(const xmlCard& record, bool owned) {
    TCardInfo info{.owned = owned,
                   .cardId = record.ID,
                   .kind = record.ID / kIdsPerKind,
                   .country = record.Type,
                   .attack = record.Attack,
                   .hp = record.HP,
                   .countdown = record.Cooldown,
                   .set = record.Set,
                   .quality = record.Rarity,
                   .upgradedCardId = record.UpdateCard,
                   .image = record.Image,
                   .name = record.Name,
                   .attackType = record.Atype,
                   .skillIcons = {}};
    for (const std::string& skill : {record.Skill1, record.Skill2, record.Skill3}) {
        // Leaves out empty skills, and keeps substr from starting beyond the end, where it would
        // throw.
        if (skill.size() > kKeyStart)
            info.skillIcons.push_back(skillIconOf(skill));
    }
    return info;
}

bool operator<(const TCardInfo& a, const TCardInfo& b) {
    return std::tie(a.kind, a.quality, a.cardId) < std::tie(b.kind, b.quality, b.cardId);
}

}  // namespace kvor
