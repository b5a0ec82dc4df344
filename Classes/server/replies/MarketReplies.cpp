/*
 * Applies the market's replies: the price lists, card draws, purchases, gift codes and the rating
 * reward. marketDataOK() fills the lists in game() that drawCardOK() and shopOK() later look up
 * and update in place. A purchase goes through a fixed path: the old amounts are kept in a Purse,
 * the new totals are stored, the screens are refreshed, and the difference between the two is
 * reported to the analytics. Whatever reads the Purse therefore depends on it having been taken
 * before the player changed.
 */
#include "collection/market/Prices.h"
#include "collection/market/Shortages.h"
#include "collection/market/UIGift.h"
#include "collection/market/UIMarketCard.h"
#include "collection/market/UIMarketDisplay.h"
#include "collection/market/UIMarketPick.h"
#include "collection/market/UIMarketRecruitment.h"
#include "collection/market/UIMarketShop.h"
#include "core/platform/TalkingDataManager.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/UIHomePage.h"
#include "home/bars/CornerInfo.h"
#include "modes/arena/UIPK.h"
#include "modes/campaign/UIDNF.h"
#include "modes/campaign/UIStandardTableView.h"
#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

constexpr int kCollectionFull = 30040;

// Ten draws in gold are priced as nine but never above the cap: at 200 a draw the combo costs
// 1800, while at 280 it would be 2520 and is cut to 2500.
constexpr int kComboGoldFactor = 9;
constexpr int kComboMoneyFactor = 10;
constexpr int kDearestGoldCombo = 2500;

constexpr std::size_t kPoolFields = 7;
constexpr std::size_t kGoodsFields = 6;
constexpr std::size_t kChargeFields = 6;

// Ties a goods id to the reply key of today's price, the notice shown after buying and the name
// used in the analytics.
struct GoodsKind {
    Goods goods;
    const char* priceKey;
    int noticeText;
    const char* analyticsItem;
};

constexpr GoodsKind kGoodsKinds[]{
    {Goods::CardCapacity, "valueCard", 31035, PurchaseItem::kCardCapacity},
    {Goods::PkPoints, "valueBiWu", 31036, PurchaseItem::kTournamentTries},
    {Goods::Energy, "valueEnergy", 31037, PurchaseItem::kEnergy},
    {Goods::Money, "valueMoney", 31038, PurchaseItem::kMoney},
};

// Returns null for an id that is not in the table. The result points into the constant table, so
// it can be kept without owning it.
const GoodsKind* findKind(int goodsId) {
    const auto* found = std::ranges::find(kGoodsKinds, static_cast<Goods>(goodsId), &GoodsKind::goods);
    return found == std::end(kGoodsKinds) ? nullptr : found;
}

/// Pools and recharge items are known by their place, so nothing after a short record can be offered.
std::vector<Fields> completeRecords(const ServiceMessage& reply, const char* key, std::size_t fields) {
    auto records = reply.records(key, ";", "|");
    // Cuts from the first short record to the end. With seven fields required, records of 7, 7, 5
    // and 7 fields leave the first two, and the place of each kept record is unchanged.
    records.erase(std::ranges::find_if(records, [fields](const Fields& record) { return record.size() < fields; }),
                  records.end());
    return records;
}

// Multiplies in 64 bits and clamps, since an int product could overflow: 10 times 300,000,000
// gives 2,147,483,647 rather than a negative price.
int times(int factor, int price) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{factor} * price, Limits::min(), Limits::max()));
}

std::vector<TDrawCard> readPools(const ServiceMessage& reply) {
    std::vector<TDrawCard> pools;
    for (const Fields& pool : completeRecords(reply, "drawCard", kPoolFields)) {
        // Pools beyond the number that the recruitment page has room for are dropped.
        if (pools.size() == UIMarketRecruitment::kPools)
            break;
        // Both combo prices are worked out here from the single prices in fields 0 and 1. A daily
        // number of free draws that is zero or less stands for no limit.
        pools.push_back({.goldPrice = pool.number(0),
                         .moneyPrice = pool.number(1),
                         .goldComboPrice = std::min(times(kComboGoldFactor, pool.number(0)), kDearestGoldCombo),
                         .moneyComboPrice = times(kComboMoneyFactor, pool.number(1)),
                         .noComboYet = pool.text(2) == "0",
                         .freeInterval = pool.number(3),
                         .lastFreeTime = pool.number(4),
                         .freePerDay = pool.number(5) > 0 ? pool.number(5) : TDrawCard::kUnlimited,
                         .freeUsed = pool.number(6)});
    }
    return pools;
}

// Goods are known by their id and not by their place, so a short or unknown record is skipped and
// the ones after it still count, unlike in completeRecords().
std::vector<TShopping> readGoods(const ServiceMessage& reply) {
    std::vector<TShopping> offered;
    for (const Fields& goods : reply.records("shopping", ";", "|")) {
        const GoodsKind* kind = findKind(goods.number(0));
        if (!kind || goods.size() < kGoodsFields)
            continue;
        offered.push_back({.goodsId = kind->goods,
                           .baseGoldPrice = goods.number(1),
                           .baseMoneyPrice = goods.number(2),
                           // Without today's price, the day begins at the base price.
                           .goldPrice = reply.has(kind->priceKey) ? reply.number(kind->priceKey) : goods.number(1),
                           .moneyPrice = goods.number(2),
                           .dailyLimit = goods.number(4),
                           .boughtToday = goods.number(3),
                           .amount = goods.number(5)});
    }
    return offered;
}

std::vector<TCharge> readChargeItems(const ServiceMessage& reply) {
    std::vector<TCharge> items;
    for (const Fields& item : completeRecords(reply, "charge", kChargeFields)) {
        items.push_back({.chargeKind = item.number(0),
                         .goldAmount = item.number(1),
                         .bonusGold = item.number(2),
                         .price = static_cast<float>(item.number(3)),
                         .extraFlag = item.text(4) == "1",
                         .firstDouble = item.number(5) != 0});
    }
    return items;
}

// Does nothing unless the market is on screen; the player's amounts must be stored before the
// call.
void refreshMarketCounters(const UserInfo& player) {
    if (auto* market = findScreen<UIMarketDisplay>()) {
        market->setGoldDisplay(player.getGold());
        market->setMoneyDisplay(player.getMoney());
    }
}

/// What the player had before a reply.
struct Purse {
    int gold;
    int money;
    int energy;
};

// The reply states new totals, not gains, so the old amounts are copied before they are
// overwritten. Energy is only noted here; restock() changes it later, which is why the Purse still
// holds the old value.
Purse takeTotals(UserInfo& player, const ServiceMessage& reply) {
    const Purse before{player.getGold(), player.getMoney(), player.getEnergy()};
    player.setGold(reply.number("gold"));
    player.setMoney(reply.number("money"));
    return before;
}

// Zero and negative differences are not rewards and are left out of the analytics.
void reportGain(int amount, const char* reason) {
    if (amount > 0)
        TalkingDataManager::shared()->onReward(amount, reason);
}

/// Tells whether there was anything to report.
bool reportSpending(const char* item, int count, int spent) {
    if (spent > 0)
        TalkingDataManager::shared()->onPurchase(item, count, spent);
    return spent > 0;
}

// Here stock is the new total and replaces the old one; it is not added. An open arena or mission
// screen is redrawn after the player's value has been set.
void restock(UserInfo& player, Goods goods, int stock) {
    switch (goods) {
        case Goods::CardCapacity: player.cardCapacity = stock; break;
        case Goods::PkPoints:
            player.pkPoints = stock;
            if (UIPK* arena = UIPK::find())
                arena->SetPKPointsDisplay();
            break;
        case Goods::Energy:
            player.setEnergy(stock);
            // The tick is reset together with the stock, because the new count holds from this
            // moment.
            game().lastEnergyTick = now();
            if (auto* missions = findScreen<UIDNF>())
                missions->ReloadTableView(game().currentChapter + 1);
            break;
        // Nothing to do for money: takeTotals() has already stored the new total.
        case Goods::Money: break;
    }
}

// Card capacity has only its count raised, and its price stays as it was. For the other goods the
// next price is stored first, since the shop page is then redrawn from the same entry.
void countPurchase(TShopping& goods, int nextGoldPrice) {
    ++goods.boughtToday;
    if (goods.goodsId == Goods::CardCapacity)
        return;
    goods.goldPrice = nextGoldPrice;
    if (auto* page = UIMarketDisplay::findPage<UIMarketShop>()) {
        page->SetLimitDisplay(goods.goodsId, purchasesLeft(goods));
        page->SetPriceDisplay(goods.goodsId, goods.goldPrice, goods.moneyPrice);
        page->SetEnergyDisplay();
        page->SetPKPointsDisplay();
    }
}

// Looks only at the direct children of the screen and returns the first CornerInfo, or null when
// the screen is not open or has none.
CornerInfo* findCorner(ScreenKey key) {
    if (const Node* page = findScreen(key)) {
        for (Node* child : page->children()) {
            if (auto* corner = dynamic_cast<CornerInfo*>(child))
                return corner;
        }
    }
    return nullptr;
}

// The counters run from the old amount to the new one, so this has to come after takeTotals() and
// restock(). Screens that are not open are passed over.
void animateCounters(const UserInfo& player, const Purse& before) {
    for (const ScreenKey key : {ScreenKey::Chapters, ScreenKey::ActionBattles}) {
        if (CornerInfo* corner = findCorner(key)) {
            corner->ChangeGold(before.gold, player.getGold(), 1);
            corner->ChangeEnergy(before.energy, player.maxEnergy, player.getEnergy(), player.maxEnergy, 2);
        }
    }
    if (auto* chapters = findScreen<UIStandardTableView>())
        chapters->ShowChapter(game().currentChapter);
    if (auto* home = findScreen<UIHomePage>()) {
        home->setMoneyShow();
        home->setGoldShow();
        home->setEnergyShow();
    }
    if (CornerInfo* corner = findCorner(ScreenKey::Upgrade))
        corner->ChangeMoney(before.money, player.getMoney(), 1);
}

/// Whether an attack in the arena was waiting for the purchase; it waits no longer.
bool takeWaitingAttack() {
    const bool waiting = game().cardActionContext == CardActionContext::ArenaPurchase;
    if (waiting)
        game().cardActionContext = CardActionContext::None;
    return waiting;
}

// Called after the player has been updated, because what was spent is the old total minus the new
// one. Of the two reports, one whose currency did not go down is dropped by reportSpending().
void reportPurchase(const GoodsKind& kind, const UserInfo& player, const Purse& before) {
    const TShopping* goods = findGoods(kind.goods);
    const int amount = goods ? goods->amount : 0;
    // Energy is counted by what was really added: 20 before and 80 after gives 60. Other goods use
    // the amount from the shop entry, or 0 if there is no such entry.
    const int count =
        kind.goods == Goods::Energy ? saturatingSum(player.getEnergy(), -std::int64_t{before.energy}) : amount;
    // The amount is widened to 64 bits before the minus sign, as negating the smallest int would
    // overflow.
    reportSpending(kind.analyticsItem, count, saturatingSum(before.gold, -std::int64_t{player.getGold()}));
    reportSpending(PurchaseItem::kCardCapacityForMoney, count,
                   saturatingSum(before.money, -std::int64_t{player.getMoney()}));
}

}  // namespace

int Service::marketDataOK(const ServiceMessage& reply) {
    if (!checkResult(reply))
        return kFailed;
    GlobalData& data = game();
    // The server sends how it stands with the first recharge; "0" means that it has not been used
    // up.
    data.firstChargeAvailable = reply.text("firstCharge") == "0";
    // The lists are replaced whole, so pointers into the old ones must not be kept across this
    // reply.
    data.drawCards = readPools(reply);
    data.shoppingGoods = readGoods(reply);
    data.chargeItems = readChargeItems(reply);
    data.monthlyChargeDays = reply.number("validTime");
    return kApplied;
}

int Service::drawCardOK(const ServiceMessage& reply) {
    // Closed before any check, so that a refused draw does not leave the player behind the waiting
    // window.
    UIWaitingWindow::CloseWaitingWindow();
    // A full collection gets its own box instead of the general error, but only with the market
    // open. Otherwise checkResult() deals with the code like any other.
    if (reply.resultCode() == kCollectionFull && findScreen<UIMarketDisplay>()) {
        showCapacityBox(UIMarketDisplay::maxCard, ZOrder::ServerError);
        return kFailed;
    }
    UserInfo* player = ownPlayer();
    if (!checkResult(reply) || !player)
        return kFailed;

    // Only a free draw uses up the pool's free turn. Its time is kept in the server's clock, hence
    // the offset, which is the reverse of what is done with times that arrive from the server.
    if (TDrawCard* pool = findPool(game().drawPool); pool && reply.text("free") == "1") {
        pool->lastFreeTime = now() + kServerClockOffset;
        ++pool->freeUsed;
    }
    const Purse before = takeTotals(*player, reply);
    refreshMarketCounters(*player);

    std::vector<TPickCard> cards;
    for (const Fields& drawn : reply.records("cards", ";", "$"))
        cards.push_back({.cardId = drawn.number(0), .isNew = drawn.text(1) == "1"});
    // Counted now because the cards are moved away into the pick screen below.
    const auto count = static_cast<int>(cards.size());
    // A draw is reported under one currency: gold if the gold went down, otherwise money. A free
    // draw, which lowers neither, is not reported at all.
    if (!reportSpending(PurchaseItem::kDrawForGold, count,
                        saturatingSum(before.gold, -std::int64_t{player->getGold()})))
        reportSpending(PurchaseItem::kDrawForMoney, count,
                       saturatingSum(before.money, -std::int64_t{player->getMoney()}));

    UIMarketPick::open(std::move(cards));
    applyPushGain(reply);
    return kApplied;
}

int Service::shopOK(const ServiceMessage& reply) {
    // Taken before the result is checked, so a failed purchase also ends the wait and a later,
    // unrelated one does not set off the attack.
    const bool attackWaited = takeWaitingAttack();
    UserInfo* player = ownPlayer();
    if (!checkResult(reply) || !player)
        return kFailed;
    UIWaitingWindow::CloseWaitingWindow();

    const Purse before = takeTotals(*player, reply);
    refreshMarketCounters(*player);
    // For an unknown goods id the totals are still taken over, but nothing is restocked, announced
    // or reported.
    if (const GoodsKind* kind = findKind(reply.number("goodsID"))) {
        // Restocking comes before reportPurchase(), which compares the player's energy with the
        // Purse.
        restock(*player, kind->goods, reply.number("num"));
        if (TShopping* goods = findGoods(kind->goods))
            countPurchase(*goods, reply.number("realValueNext"));
        showNotice(text(kind->noticeText));
        reportPurchase(*kind, *player, before);
    }
    animateCounters(*player, before);
    // The attack goes on only now, when the new stock of points is already in the player.
    if (UIPK* arena = UIPK::find(); arena && attackWaited)
        arena->OnPK();

    onMessage(Notification::ResourceChange);
    onMessage(Notification::ResourceLabelColor);
    return kApplied;
}

int Service::BuyCardDataOK(const ServiceMessage& reply) {
    if (!checkResult(reply))
        return kFailed;
    UIMarketCard::InitData(reply.text("cards"));
    return kApplied;
}

int Service::BuyCardOK(const ServiceMessage& reply) {
    UserInfo* player = ownPlayer();
    if (!finishRequest(reply) || !player)
        return kFailed;
    // These are totals, and each one is replaced only if the reply names it. A key that is missing
    // leaves the amount alone instead of setting it to zero.
    if (reply.has("Gold"))
        player->setGold(reply.number("Gold"));
    if (reply.has("Money"))
        player->setMoney(reply.number("Money"));
    if (reply.has("Fragment"))
        player->setFragment(reply.number("Fragment"));
    refreshMarketCounters(*player);
    UIMarketCard::BuyCardSuccess();
    return kApplied;
}

int Service::giftCodeOK(const ServiceMessage& reply) {
    auto* dialog = findScreen<UIGift>();
    // Codes that have a warning of their own are shown inside the dialog and never reach
    // checkResult(). If the dialog has been closed meanwhile, the failure passes without a
    // message.
    if (UIGift::warningFor(reply.resultCode())) {
        if (dialog)
            dialog->ServerGiftFailed(reply.resultCode());
        return kFailed;
    }
    UserInfo* player = ownPlayer();
    if (!checkResult(reply, ResultTest::Numeric) || !player)
        return kFailed;

    // Unlike the totals in a purchase reply, these are gains and are added to what the player has.
    // They can therefore go to the dialog and the analytics as they are.
    const int gold = reply.number("gold");
    const int money = reply.number("money");
    const int fragments = reply.number("fragment");
    player->addGold(gold);
    player->addMoney(money);
    player->addFragment(fragments);
    // The card itself follows in a card list.
    if (dialog)
        dialog->ServerGiftSuccess(gold, money, fragments, reply.number("card"));
    game().setGoldResourceShow();
    // That shows the gold alone; the home page, under the dialog, would keep the money from before.
    if (auto* home = findScreen<UIHomePage>())
        home->setMoneyShow();
    reportGain(gold, RewardReason::kGiftCodeGold);
    reportGain(money, RewardReason::kGiftCodeMoney);
    return kApplied;
}

int Service::scoreOK(const ServiceMessage& reply) {
    UserInfo* player = ownPlayer();
    if (!checkResult(reply) || !player)
        return kFailed;
    const Purse before = takeTotals(*player, reply);
    // The reply gives totals, so the reward is the difference: 500 before and 650 after reports
    // 150. An unchanged amount reports nothing.
    reportGain(saturatingSum(player->getGold(), -std::int64_t{before.gold}), RewardReason::kRatingGold);
    reportGain(saturatingSum(player->getMoney(), -std::int64_t{before.money}), RewardReason::kRatingMoney);
    game().setGoldResourceShow();
    return kApplied;
}

}  // namespace kvor
