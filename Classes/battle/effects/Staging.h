#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/animation/Armature.h"

/// Where the effects of a battle are put.
namespace kvor {

class card;

/// The layer that scrolls with the field, or the fixed one above the HUD, which effects on leaders need.
Node& effectLayer(bool aboveLeaders);
/// The centre of the card's face in the layer's space, however far the field has scrolled.
Point placeOn(const Node& layer, const card& shown);

/// Adds an animation to the centre of a card's face, at its natural size, without playing it.
Armature& addToFace(card& shown, const std::string& animation);
/// Plays an animation once on the parent and removes it.
Armature& playOnceAt(Node& parent, const std::string& animation, Point place);

/// The rotation that lays an upright picture along a line, whichever way the line is travelled.
float turnAlong(Point line);

void shakeScene(float seconds, Size strength, float delay = 0);
void stopShaking();

}  // namespace kvor
