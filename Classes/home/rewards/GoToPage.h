#pragma once

namespace kvor {

struct Gain;

/// Opens the screen on which the player works towards the reward, as its `Page` says.
void GoToPage(const Gain& gain);

}  // namespace kvor
