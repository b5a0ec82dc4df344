#include <algorithm>
#include <ctime>

#include "cards/card.h"
#include "collection/detail/CardDetail.h"
#include "core/BuildSettings.h"
#include "core/GlobalData.h"
#include "core/LocalDate.h"
#include "core/platform/AndroidSDK.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CNoticeBox.h"

namespace kvor {
namespace {

std::string todaysCode(const UserInfo& player) {
    const std::tm today = localDate(now());
    const std::string_view markers = build::debugMarkers();
    return format("%d%c%d%c%d", player.leaderCardId, markers.front(), today.tm_mon + 1, markers.back(),
                  today.tm_mday);
}

bool looksLikeACode(const std::string& line) {
    const auto holds = [&line](char c) { return line.find(c) != std::string::npos; };
    return std::ranges::all_of(build::debugMarkers(), holds) && !holds('.');
}

}  // namespace

void AndroidSDK::CheckKey(std::string& line) {
    if (const UserInfo* player = ownPlayer(); player && line == todaysCode(*player))
        is = true;
    if (looksLikeACode(line))
        line.clear();
}

void AndroidSDK::KeyMenu() {
    auto* popup = is ? runningScene().childByTag<CardDetail>(Tag::CardDetail) : nullptr;
    const card* shown = popup ? popup->shownCard() : nullptr;
    UserInfo* player = ownPlayer();
    if (!shown || !player)
        return;
    const auto copy = card::create(shown->getCardID(), me);
    if (!copy)
        return;

    copy->setVisible(false);
    player->ownedCards.add(copy);
    player->benchZone.add(copy);
    showNotice(copy->getCardName(), ZOrder::Dialog);
}

}  // namespace kvor
