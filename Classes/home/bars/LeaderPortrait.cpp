/*
 * Looks the card up, loads its photo and centres the frame on it; an unknown id returns before any
 * picture is loaded.
 */
#include "home/bars/LeaderPortrait.h"

#include "core/GlobalData.h"
#include "core/player/UserInfo.h"

namespace kvor {

Ref<Sprite> makePortrait(int cardId) {
    const xmlCard* leader = game().GetCardInfoByID(cardId);
    if (!leader)
        return nullptr;
    auto photo = Sprite::create("artresource/2/" + leader->Image + ".png");
    photo->add(Sprite::create("portrait_frame.png"), {.at = photo->contentSize().centre()});
    return photo;
}

Ref<Sprite> makeLeaderPortrait(const UserInfo& player) {
    return makePortrait(player.leaderCardId);
}

}  // namespace kvor
