#include "home/bars/LeaderPortrait.h"

#include "core/GlobalData.h"
#include "core/player/UserInfo.h"

namespace kvor {

Ref<Sprite> makeLeaderPortrait(const UserInfo& player) {
    const xmlCard* leader = game().GetCardInfoByID(player.leaderCardId);
    return leader ? Sprite::create("artresource/2/" + leader->Image + ".png") : nullptr;
}

}  // namespace kvor
