#include "home/bars/LeaderPortrait.h"

#include "core/GlobalData.h"
#include "core/player/UserInfo.h"

namespace kvor {

Ref<Sprite> makeLeaderPortrait(const UserInfo& player) {
    const xmlCard* leader = game().GetCardInfoByID(player.leaderCardId);
    if (!leader)
        return nullptr;
    auto photo = Sprite::create("artresource/2/" + leader->Image + ".png");
    photo->add(Sprite::create("portrait_frame.png"), {.at = photo->contentSize().centre()});
    return photo;
}

}  // namespace kvor
