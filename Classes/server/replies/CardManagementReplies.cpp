/*
 * Handles the replies to saving a card group and to buying a team slot. A refused save shows the
 * server's error text, while a purchase updates the balances, the team count and an open team
 * chooser.
 */
#include "collection/team/UICardManageTeamSelect.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {

int Service::CardGroupAddOK(const ServiceMessage& reply) {
    if (reply.succeeded())
        return kApplied;
    showNotice(serverErrorText(reply.resultCode()));
    return kFailed;
}

int Service::BuyTeamOK(const ServiceMessage& reply) {
    constexpr int kTeamBought = 31054;
    UserInfo* player = ownPlayer();
    if (!finishRequest(reply) || !player)
        return kFailed;
    if (reply.has("gold"))
        player->setGold(reply.number("gold"));
    if (reply.has("money"))
        player->setMoney(reply.number("money"));
    // The reply's own team count is not read; one is added locally, up to the slot limit.
    game().teamCount = std::min(game().teamCount + 1, UserInfo::kTeamSlots);
    showNotice(text(kTeamBought));
    if (auto* chooser = runningScene().childByTag<UICardManageTeamSelect>(Tag::TeamChoice))
        chooser->BuySuccess();
    return kApplied;
}

}  // namespace kvor
