#pragma once

#include <string>

#include "core/Engine.h"

// The texts of the card popup. The two columns are laid out from their foot and know their height.

namespace kvor {

class card;
class Skill;

std::string kindName(int kind);
std::string countryName(int country);
/// What the skill does, to whom and when.
std::string skillSentence(const Skill& skill);
std::string createDescribeHowToGet(const card& described);

/// Kind, country, source, skills and story. `onLink` receives a button whose tag is the id of a named card.
Ref<Node> createInfoDescribe(const card& described, const MenuCallback& onLink);
/// The lingering effects that the card's face shows.
Ref<Node> createBuffDescribe(const card& live);

}  // namespace kvor
