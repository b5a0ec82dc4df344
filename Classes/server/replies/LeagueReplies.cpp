/*
 * Takes in the replies of the league mode: its main page, ticket, decks and shop. Data goes first
 * into the shared PvpManager or the own player, and the page concerned is opened or told
 * afterwards, so it finds the new state. Pages are children of UIPvpContentLayer and may be closed
 * when a reply arrives, which is why findPage can return null. After a shop reset or a purchase
 * the handler asks for the shop again, and pvpGetShopInfoOK completes the update.
 */
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "engine/io/UserDefaults.h"
#include "modes/league/PvpArmyGuide.h"
#include "modes/league/PvpManager.h"
#include "modes/league/PvpMenuLayer.h"
#include "modes/league/PvpShop.h"
#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

/// No purchase gives more copies of a card.
constexpr int kMostCopies = 1000;

CardArray readCards(const Fields& ids) {
    CardArray cards;
    for (const int id : ids.numbers()) {
        // An id for which no card can be created is dropped, so the result may be shorter than the
        // list in the reply.
        if (auto known = card::create(id, me))
            cards.push_back(std::move(known));
    }
    return cards;
}

void readLeagueRecord(const ServiceMessage& reply) {
    PvpManager& league = *PvpManager::getInstance();
    league.winCount = reply.number("winNum");
    league.loseCount = reply.number("loseNum");
    league.showOwnCards = reply.number("isOpenSelfCard") != 0;
    league.deckType = reply.number("curDeckType");
    league.badge = reply.number("badge");
    league.ownedCards = readCards(reply.list("cards", "|"));
    league.chosenCards = readCards(reply.list("selectCards", "|"));
}

void readLeagueNews(const ServiceMessage& reply) {
    PvpManager& league = *PvpManager::getInstance();
    league.leagueOpen = reply.number("isOpen") != 0;
    league.season = reply.text("quarter");
    league.gamesInProgress = reply.number("inGameNum");
}

void readShop(const ServiceMessage& reply) {
    // The positions within one entry: "1|205|3|60" means kind 1, item 205, count 3 and cost 60.
    // The struct below lists cost before count, so the names matter here.
    enum { Kind, Item, Count, Cost };
    PvpManager& league = *PvpManager::getInstance();
    // The reply replaces the whole offer; without this, the goods would pile up with each request.
    league.shopGoods.clear();
    for (const Fields& goods : reply.records("shopInfo", ";", "|")) {
        league.shopGoods.push_back({.goodsKind = goods.number(Kind),
                                    .itemId = goods.number(Item),
                                    .cost = goods.number(Cost),
                                    .count = goods.number(Count)});
    }
    // A time before the epoch is garbled; the shop is then due for its reset.
    league.shopResetTime = std::max<std::int64_t>(reply.number64("nextTime"), 0) - kServerClockOffset;
    league.shopResetCount = reply.number("resetNum");
    league.boughtGoods = reply.list("havebuy", "|").numbers();
}

/// Takes over what is left after a payment, where the reply tells it.
void applyFunds(const ServiceMessage& reply) {
    // Both values are new totals, and each is optional: a missing key leaves that amount
    // unchanged.
    UserInfo* player = ownPlayer();
    if (player && reply.has("gold"))
        player->setGold(reply.number("gold"));
    if (player && reply.has("money"))
        player->setMoney(reply.number("money"));
}

void openUnderMenu(UIPvpContentLayer& container, EPvpChildLayer kind) {
    // The menu layer must be in place before the next line, which looks it up and uses it without
    // a test for null.
    container.OnChangeChild(ePvpMenu);
    container.childByTag<PvpMenuLayer>(ePvpMenu)->OnEnterPage(kind);
}

template <class Page>
Page* findPage(EPvpChildLayer kind) {
    // Null if the league is closed, if the layer of this kind is absent, or if it is of another
    // class than Page.
    const auto* container = UIPvpContentLayer::getInstance();
    return container ? dynamic_cast<Page*>(container->layerWithType(kind)) : nullptr;
}

}  // namespace

int Service::pvpMainInfoOK(const ServiceMessage& reply) {
    if (!finishRequest(reply) || !ownPlayer())
        return kFailed;
    // An earlier container is closed before the new one is created, so repeated replies don't
    // stack them.
    closeScreen<UIPvpContentLayer>();
    UIPvpContentLayer& container = *showScreen(UIPvpContentLayer::create());
    // With a ticket the reply is read as the player's record and the main page opens; without one,
    // only the news of the season is read and the start page shown.
    if (reply.number("ticket") != 0) {
        readLeagueRecord(reply);
        openUnderMenu(container, ePvpMain);
    } else {
        readLeagueNews(reply);
        container.OnChangeChild(ePvpStart);
    }
    return kApplied;
}

int Service::pvpBuyTicketOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    // The answer to the purchase is read like the main page's record, so the card page opened
    // below works with the new deck data.
    readLeagueRecord(reply);
    applyFunds(reply);
    if (auto* container = UIPvpContentLayer::getInstance())
        openUnderMenu(*container, ePvpCardManage);
    return kApplied;
}

int Service::pvpBaseCardOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    // An open catalogue gets the cards directly and is told once they are in; otherwise they go
    // into the settings. Without "cards", only the season below can be stored.
    if (auto* catalogue = findPage<PvpArmyGuide>(ePvpArmyGuide); catalogue && reply.has("cards")) {
        catalogue->getBaseCard(reply.text("cards"));
        catalogue->OnReceiveData();
    } else if (reply.has("cards")) {
        // The season is stored below, so the server will not send these cards again.
        userDefaults().setString(PvpArmyGuide::kCardsSetting, reply.text("cards"));
    }
    if (reply.has("quarter"))
        userDefaults().setString(PvpArmyGuide::kSeasonSetting, reply.text("quarter"));
    return kApplied;
}

int Service::pvpSaveCardsOK(const ServiceMessage& reply) {
    return finishRequest(reply) ? kApplied : kFailed;
}

int Service::pvpToMakePairOK(const ServiceMessage& reply) {
    return finishRequest(reply) ? kApplied : kFailed;
}

int Service::pvpGetShopInfoOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    // Without "shopInfo" the earlier offer stays, but an open shop page is told of the reply in
    // either case.
    if (reply.has("shopInfo"))
        readShop(reply);
    if (auto* page = findPage<PvpShop>(ePvpShop))
        page->onReceiveData();
    return kApplied;
}

int Service::pvpResetShopInfoOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    applyFunds(reply);
    // This reply is used only for the funds; the new goods come with the answer to this request.
    pvpGetShopInfo();
    return kApplied;
}

int Service::pvpBuyGoodsOK(const ServiceMessage& reply) {
    if (!finishRequest(reply) || !ownPlayer())
        return kFailed;
    // A count of 5000 gives 1000 copies, and zero or a negative count gives none.
    for (int copy = 0; copy < std::min(reply.number("cardNum"), kMostCopies); ++copy)
        ownPlayer()->initWithID(reply.number("cardID"));
    ownPlayer()->addFragment(reply.number("fragmentNum"));
    // Takes over the purchases at once; the shop's answer to the request below may replace the
    // list again.
    if (reply.has("havebuy"))
        PvpManager::getInstance()->boughtGoods = reply.list("havebuy", "|").numbers();
    pvpGetShopInfo();
    return kApplied;
}

}  // namespace kvor
