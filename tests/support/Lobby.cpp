/*
 * Takes a player from the start screen into the game and around its bottom bar, built on the
 * waiting and tapping of Player.
 */
#include "tests/support/Lobby.h"

#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"
#include "entry/UILoading.h"
#include "entry/start/StartLayer.h"
#include "home/social/CAnnouncement.h"
#include "tests/support/Player.h"

namespace support {
namespace {

constexpr int kStartText = 20071;

}  // namespace

void logIn(Player& player) {
    player.expect(nodeOf<kvor::StartLayer>());
    player.tap(kvor::text(kStartText));
    // A player must exist as well, since before loading opens its screen there is none to find
    // either.
    player.waitUntil("loading has ended", [] { return kvor::ownPlayer() && !kvor::findScreen<kvor::UILoading>(); });
    closeAnnouncements(player);
}

void closeAnnouncements(Player& player) {
    // One frame, for which a reply that is on its way is awaited.
    player.wait(0.1f);
    if (auto* popup = findInSight<kvor::CAnnouncement>())
        player.tap(picture(kvor::kCloseButton.normal).within(popup));
}

void goTo(Player& player, BarButton button) {
    // Cards has a picture of its own; the others use their enum value, so Campaign (2) gives
    // 1b003_2.png.
    const Target icon = picture(
        button == BarButton::Cards ? "1b001_1.png" : engine::format("1b003_%d.png", static_cast<int>(button)));
    player.expect(icon);
    closeAnnouncements(player);
    player.tap(icon);
}

}  // namespace support
