/*
 * Applies the server's answers for upgrading, selling, composing and copying cards. The spinner is
 * closed before the result is looked at; after that the player changes, and an open page is told
 * about it where there is one. A copy and an upgrade can form a chain through `cardActionContext`:
 * in the Upgrade context `CopyCardOK` calls `upCard` at once, and `upCardOK` ends the chain by
 * setting the context back to None.
 */
#include "collection/produce/CardTrades.h"
#include "collection/produce/UICardManageCompose.h"
#include "collection/produce/UICardManageSell.h"
#include "collection/produce/UICardManageUpgrade.h"
#include "collection/produce/UICopy.h"
#include "core/platform/AnalyticsTexts.h"
#include "core/platform/TalkingDataManager.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "server/Protocol.h"
#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

constexpr int kGoldShort = 20021;
constexpr int kCoolDownResetText = 20192;

bool isCopyingForUpgrade() {
    return game().cardActionContext == CardActionContext::Upgrade;
}

void reportRefusedUpgrade(int code) {
    // After a lost login the request is sent again, and the chain goes on.
    if (!meansLostLogin(code))
        game().cardActionContext = CardActionContext::None;
    // An open page shows the refusal itself; the error box stands in for it when the page is gone.
    if (auto* page = findScreen<UICardManageUpgrade>())
        page->updateCardError(code);
    else
        showServerError(code);
}

/// What the player had before paying for the copy that this upgrade needed, if it needed one.
std::optional<int> fragmentsBeforeCopy(const UserInfo& player, const CardUpgrade& upgrade) {
    // Outside the chain no copy was paid for, so there is no earlier balance to give. Inside it,
    // the first consumed card is taken to be the copy.
    if (!isCopyingForUpgrade() || upgrade.consumed.empty())
        return std::nullopt;
    const xmlCard* copied = game().GetCardInfoByID(upgrade.consumed.front());
    // The copy has already been deducted, so its cost is added back: 40 fragments left and a cost
    // of 60 give 100. A card without info adds nothing.
    return player.getFragment() + (copied ? copied->CopyCost : 0);
}

void readComposeCards(const std::vector<Fields>& entries) {
    game().composeCards.clear();
    for (const Fields& entry : entries) {
        // The new list replaces the old one. "12|3" is kept as card 12 with 3, while an entry
        // whose second number is 0 or whose card is unknown is left out.
        if (entry.number(1) != 0 && game().GetCardInfoByID(entry.number(0)))
            game().composeCards.push_back({entry.number(0), entry.number(1)});
    }
}

}  // namespace

int Service::upCardOK(const ServiceMessage& reply) {
    UIWaitingWindow::CloseWaitingWindow();
    UserInfo* player = ownPlayer();
    if (!player)
        return kFailed;
    // Tested as a number, so a result text that converts to 0 passes too.
    if (reply.resultCode() != 0) {
        // The copy stays paid for.
        if (isCopyingForUpgrade())
            onMessage(Notification::ResourceChange);
        reportRefusedUpgrade(reply.resultCode());
        return kFailed;
    }

    const CardUpgrade upgrade{.gained = reply.list("addCards", "|").numbers(),
                              .consumed = reply.list("delCards", "|").numbers(),
                              .money = reply.number("money")};
    // `applyUpgrade` and the two messages run only when no upgrade page is open to take the
    // result.
    if (auto* page = findScreen<UICardManageUpgrade>()) {
        page->ShowMoneyEarned(upgrade.money, fragmentsBeforeCopy(*player, upgrade));
        page->updateCardSuccess(upgrade);
    } else {
        applyUpgrade(*player, upgrade);
        onMessage(Notification::RefreshCardArray);
        onMessage(Notification::ResourceChange);
    }
    // Reset only now, because `fragmentsBeforeCopy` above still needs the context. If it stayed
    // set, the next plain copy would start an upgrade.
    game().cardActionContext = CardActionContext::None;
    applyPushGain(reply);
    return kApplied;
}

int Service::sellCardOK(const ServiceMessage& reply) {
    UserInfo* player = ownPlayer();
    if (!finishRequest(reply) || !player)
        return kFailed;
    // A success without a new balance changes neither the cards nor the fragments.
    if (!reply.has("fragment"))
        return kApplied;

    // Done before the page or the message refreshes the view, so that the sold cards are no longer
    // in it.
    removeSoldCards(*player);
    if (auto* page = findScreen<UICardManageSell>()) {
        page->sellSuccess();
        // Has to stay ahead of `setFragment` below, because the page is given the balance from
        // before the sale.
        page->ShowFragmentEarned(player->getFragment());
    } else {
        onMessage(Notification::RefreshCardArray);
    }
    player->setFragment(reply.number("fragment"));
    return kApplied;
}

int Service::getFragmentOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    if (reply.has("info"))
        readComposeCards(reply.records("info", ";", "|"));
    // 0 in place of a card id tells the page that no card was gained, as in `composeCardOK`.
    if (auto* page = findScreen<UICardManageCompose>())
        page->ComposeOK(0);
    return kApplied;
}

int Service::composeCardOK(const ServiceMessage& reply) {
    UserInfo* player = ownPlayer();
    if (!finishRequest(reply) || !player)
        return kFailed;
    // The same pairs come with other separators here: "12$3|15$1" instead of the "12|3;15|1" of
    // `getFragmentOK`.
    if (reply.has("SpecialFragment"))
        readComposeCards(reply.records("SpecialFragment", "|", "$"));
    if (reply.has("GeneralFragment"))
        player->setFragment(reply.number("GeneralFragment"));

    const int cardId = reply.number("cardID");
    const bool gained = gainCard(*player, cardId) != nullptr;
    if (auto* page = findScreen<UICardManageCompose>())
        page->ComposeOK(gained ? cardId : 0);
    applyPushGain(reply);
    onMessage(Notification::ResourceChange);
    return kApplied;
}

int Service::CopyCardOK(const ServiceMessage& reply) {
    UIWaitingWindow::CloseWaitingWindow();
    UserInfo* player = ownPlayer();
    if (!player)
        return kFailed;
    auto* page = findScreen<UICopy>();
    if (reply.resultCode() != 0) {
        // Inside the chain a refused copy also stops the upgrade, so the refusal is handled as one
        // of the upgrade.
        if (isCopyingForUpgrade())
            reportRefusedUpgrade(reply.resultCode());
        if (page)
            page->CopyCardError();
        return kFailed;
    }

    const int cardId = reply.number("c");
    // Kept for the page, because "f" holds the new balance and overwrites this one.
    const int fragmentsBefore = player->getFragment();
    player->setFragment(reply.number("f"));
    gainCard(*player, cardId);
    // The copied card goes straight into the upgrade. The context stays set, so that `upCardOK`
    // knows that a copy was paid for.
    if (isCopyingForUpgrade()) {
        upCard(cardId);
        // The spinner was closed at the top, but the chain now waits for the answer to `upCard`.
        UIWaitingWindow::CreateWaitingWindow();
    } else if (page) {
        page->Server_CopyCardOK();
        page->ChangeFragementNumber(player->getFragment(), fragmentsBefore);
    }
    applyPushGain(reply);
    return kApplied;
}

int Service::CopyCardTimeOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    // Without waiting times the page is not switched.
    if (!reply.has("t"))
        return kApplied;
    UICopy* page = switchPage<UICopy>(Keep::CardFrame);
    setCurrentPage(eUIController::None);
    if (page)
        page->SetWaitingTime(reply.list("t", "|").numbers());
    return kApplied;
}

int Service::ResetCopyTimeOK(const ServiceMessage& reply) {
    UIWaitingWindow::CloseWaitingWindow();
    auto* page = findScreen<UICopy>();
    // Tested ahead of `checkResult`, because an open copy page reports the lack of gold itself.
    // With no page the code goes on to the error box.
    if (page && reply.resultCode() == kGoldShort) {
        page->Server_NoDiamond();
        return kFailed;
    }
    UserInfo* player = ownPlayer();
    if (!checkResult(reply) || !player)
        return kFailed;

    if (reply.has("g")) {
        // The price is worked out from the balances: 500 before and 450 in "g" make 50. It must be
        // taken before `setGold`, after which the difference would be 0.
        const double price = static_cast<double>(player->getGold()) - reply.number("g");
        player->setGold(reply.number("g"));
        TalkingDataManager::shared()->onPurchase(PurchaseItem::kCopyTimeReset, 1, price);
    }
    if (page) {
        showNotice(text(kCoolDownResetText));
        page->SetCopyState(true);
    }
    return kApplied;
}

}  // namespace kvor
