#pragma once

#include "battle/UIFight.h"
#include "core/Screens.h"

// Holding the running battle's turns, if there is one, while a dialog lies over it.

namespace kvor {

inline void pauseBattle() {
    if (auto* battle = findScreen<UIFight>())
        battle->pause();
}

inline void resumeBattle() {
    if (auto* battle = findScreen<UIFight>())
        battle->resume();
}

}  // namespace kvor
