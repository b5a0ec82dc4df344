#pragma once

#include "core/Engine.h"

namespace kvor {

class UserInfo;

/// The framed photo of a card; null when the card table lacks it.
Ref<Sprite> makePortrait(int cardId);
/// The same of the player's leader card.
Ref<Sprite> makeLeaderPortrait(const UserInfo& player);

}  // namespace kvor
