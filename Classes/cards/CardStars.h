#pragma once

namespace kvor {

/// From this many stars on, a card counts as rare.
inline constexpr int kRareQuality = 3;

/// The values of a card's `Set` that mark it as the result of an upgrade.
namespace UpgradeSet {
enum : int { First = 20, Second = 40, Third = 60 };
}

constexpr bool isUpgradeResult(int set) {
    return set == UpgradeSet::First || set == UpgradeSet::Second || set == UpgradeSet::Third;
}

/// How many of a card's stars are drawn as still to be gained by upgrades.
constexpr int starsToGain(int quality, int set, int upgradedCardId) {
    if (upgradedCardId == 0)
        return 0;
    switch (quality) {
        case 3: return 1;
        case 4: return set == UpgradeSet::First ? 1 : 2;
        case 5: return set == UpgradeSet::Second ? 1 : set == UpgradeSet::First ? 2 : 3;
        default: return 0;
    }
}

}  // namespace kvor
