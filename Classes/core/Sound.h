#pragma once

#include <string>

namespace kvor {

enum class eMusic { None = 0, Background1 = 1, Background2 = 2, Battle = 3 };

/// Plays an effect such as "music/win.mp3", unless the player has switched sound off.
void playSound(const std::string& file);

}  // namespace kvor
