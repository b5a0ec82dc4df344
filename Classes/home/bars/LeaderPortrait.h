#pragma once

#include "core/Engine.h"

namespace kvor {

class UserInfo;

/// The framed photo of the player's leader card; null when the card table lacks the card.
Ref<Sprite> makeLeaderPortrait(const UserInfo& player);

}  // namespace kvor
