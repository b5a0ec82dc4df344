#pragma once

#include "engine/Engine.h"

namespace kvor {

// The game is written in the engine's vocabulary.
using namespace engine;

}  // namespace kvor
