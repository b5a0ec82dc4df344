/*
 * Builds the tutorial's speech box from a portrait, two stretched panels and a text. The depths
 * keep the parts in order: the portrait lies under its frame, the words lie on their panel, and
 * the bobbing marker comes on top when it is asked for.
 */
#include "home/tutorial/GuideMessage.h"

#include "core/GlobalData.h"
#include "core/player/UserInfo.h"
#include "core/player/userManager.h"
#include "home/tutorial/GuideScript.h"

namespace kvor {
namespace {

constexpr const char* kPortraitFrame = "YD001.png";
constexpr const char* kTextPanel = "YD002.png";
constexpr const char* kNextMarker = "YD003.png";

// The middle patch that is stretched to fill a panel, so the borders around it keep their shape at
// both sizes.
constexpr Rect kStretchedPart{80, 120, 10, 10};
/// The part of a card's picture that fits the frame.
constexpr Rect kFaceCrop{16, 60, 288, 288};
constexpr TextBox kTextBox{.size = {510, 0}, .align = Align::Left};

}  // namespace

Ref<GuideMessage> GuideMessage::create(const std::string& words, bool showNext) {
    return makeInitialised<GuideMessage>(words, showNext);
}

bool GuideMessage::init(const std::string& words, bool showNext) {
    buildPortrait();
    add(NineSlice::create(kPortraitFrame, kStretchedPart, {300, 300}), {.at = {-170, 0}, .z = 1});
    add(NineSlice::create(kTextPanel, kStretchedPart, {540, 238}), {.at = {249, -31}, .z = 1});
    add(Label::create(words, 30, kTextBox), {.at = {225, -35}, .z = 2});
    if (showNext)
        buildNextMarker();
    return true;
}

// Without a player or a known leader card no portrait is added, and the message appears with an
// empty frame.
void GuideMessage::buildPortrait() {
    const UserInfo* player = ownPlayer();
    if (const xmlCard* leader = player ? game().GetCardInfoByID(player->leaderCardId) : nullptr) {
        add(Sprite::create("artresource/2/" + leader->Image + ".png"), {.at = {-180, 10}, .scale = 0.9f})
            ->setVisibleRect(kFaceCrop);
    }
}

// Down 10 slowly and up 10 quickly: the moves cancel out, so the marker does not drift however
// long it loops.
void GuideMessage::buildNextMarker() {
    add(Sprite::create(kNextMarker), {.at = {475, -120}, .z = 3})
        ->runAction(act::forever(
            act::sequence({act::moveBy(unhurried(0.5f), {0, -10}), act::moveBy(unhurried(0.2f), {0, 10})})));
}

}  // namespace kvor
