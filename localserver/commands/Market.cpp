/*
 * Sells cards from three draw pools, four shop items and single cards, and hands out gifts for a
 * code. The tables at the top feed both the market's description and the purchases, so what the
 * client shows and what it is charged come from the same numbers. Draws and shop purchases check
 * the request first, then take payment, then hand out the goods and report the new balances.
 * Counters in player.today limit free draws and purchases and raise some gold prices, while
 * player.market holds draw times and bought cards.
 */
#include <algorithm>
#include <array>

#include "localserver/commands/Cards.h"
#include "localserver/commands/Commands.h"
#include "localserver/commands/Payment.h"
#include "localserver/model/StartingKit.h"

namespace localserver {
namespace {

// As a money price, -1 means that only gold is taken. drawPrice and buyItem refuse it before the
// number could be used as a price.
constexpr int kNotForSale = -1;
// Zero in a limit field means no limit, so a check has to test for it before comparing a count
// with the limit.
constexpr int kUnlimited = 0;

struct Pool {
    int number;
    int gold;
    int money;
    Time freeInterval;
    int freePerDay;
    std::array<int, 5> oddsByStars;
};

constexpr std::array<Pool, 3> kPools = {{
    {1, 10, 1000, 10 * kMinute, 5, {58, 34, 8, 0, 0}},
    {2, 80, 10000, kDay, kUnlimited, {0, 45, 44, 10, 1}},
    {3, 280, kNotForSale, 2 * kDay, kUnlimited, {0, 0, 58, 34, 8}},
}};
constexpr int kMultiDrawCards = 10;
// A ten-card draw costs nine single ones in gold, up to kDearestMultiDraw: 9 * 80 = 720 for pool
// 2, but 9 * 280 = 2520 becomes 2500 for pool 3.
constexpr int kMultiDrawGoldFactor = 9;
constexpr int kDearestMultiDraw = 2500;
constexpr int kStarsWorthABroadcast = 4;
constexpr int kDrawBroadcast = 2;
// Must stay longer than the longest freeInterval, two days in the table, or lastFreeDraw could not
// make a pool ready.
constexpr Time kLongerThanAnyInterval = 10 * kDay;

enum class Item { Capacity = 1, ArenaPoints = 2, Energy = 3, Money = 4 };

struct ShopItem {
    Item item;
    const char* priceKey;
    int gold;
    int goldStep;  ///< What each of the day's purchases adds to the price.
    int money;
    int dailyLimit;
    int amount;

    int boughtToday(const Player& player) const { return player.today.purchases.of(static_cast<int>(item)); }
    // Energy costs 50 for the first purchase of the day, 75 for the second and 50 + 25 * 4 = 150
    // for the fifth and last.
    int goldPrice(const Player& player) const { return gold + goldStep * boughtToday(player); }
};

constexpr std::array<ShopItem, 4> kShopItems = {{
    {Item::Capacity, "valueCard", 50, 0, 10000, kUnlimited, 10},
    {Item::ArenaPoints, "valueBiWu", 20, 10, kNotForSale, kUnlimited, 5},
    {Item::Energy, "valueEnergy", 50, 25, kNotForSale, 5, 60},
    {Item::Money, "valueMoney", 30, 10, kNotForSale, 10, 10000},
}};

struct GiftCode {
    const char* code;
    Goods goods;
};

constexpr std::array<GiftCode, 2> kGiftCodes = {{
    {"WELCOME", {.gold = 100, .money = 10000}},
    {"VETERAN", {.fragments = 50, .card = 10003}},
}};

Time lastFreeDraw(const Player& player, const Pool& pool, Time now) {
    const auto found = player.market.lastFreeDraw.find(pool.number);
    // The first pool is ready again with each new day.
    const bool renewed = pool.number == 1 && player.today.freeDraws.of(pool.number) == 0;
    // A pool without an entry counts as last used ten days ago, which passes the interval check
    // without a special case there.
    return found == player.market.lastFreeDraw.end() || renewed ? now - kLongerThanAnyInterval : found->second;
}

void describeMarket(Request& request) {
    const Player& me = request.me();
    const auto pool = [&](const Pool& pool) {
        return fields('|', pool.gold, pool.money, 0, pool.freeInterval / kMinute,
                      wireTime(lastFreeDraw(me, pool, request.now)), pool.freePerDay,
                      me.today.freeDraws.of(pool.number));
    };
    const auto item = [&](const ShopItem& item) {
        return fields('|', item.item, item.gold, item.money, item.boughtToday(me), item.dailyLimit, item.amount);
    };

    Message& reply =
        request.reply().set("drawCard", join(';', kPools, pool)).set("shopping", join(';', kShopItems, item));
    for (const ShopItem& shopItem : kShopItems)
        reply.set(shopItem.priceKey, shopItem.goldPrice(me));
    describeRecharge(me, request.now, reply);
}

// Both checks run before anything is written, and lastFreeDraw has to see today's count before it
// is raised. Pool 1 allows five free draws a day, ten minutes apart.
void useFreeDraw(Player& player, const Pool& pool, Time now) {
    require(now - lastFreeDraw(player, pool, now) >= pool.freeInterval, Code::CoolingDown);
    require(pool.freePerDay == kUnlimited || player.today.freeDraws.of(pool.number) < pool.freePerDay,
            Code::LimitReached);
    ++player.today.freeDraws[pool.number];
    player.market.lastFreeDraw[pool.number] = now;
}

Goods drawPrice(const Pool& pool, int cards, bool inGold) {
    if (inGold)
        return {.gold = cards == 1 ? pool.gold : std::min(kMultiDrawGoldFactor * pool.gold, kDearestMultiDraw)};
    require(pool.money != kNotForSale, Code::NotAvailable);
    return {.money = cards * pool.money};
}

CardId rollCard(Request& request, const Pool& pool) {
    // The first request that asks for the guided card sets the flag, so later ones fall through to
    // the dice. A request without guideCard leaves the flag as it is.
    if (request.number("guideCard") == 1 && !std::exchange(request.me().market.guideDrawTaken, true))
        return kGuidedDrawCard;

    // The distribution yields an index from 0, hence the added 1. Pool 2 has the weights 0, 45,
    // 44, 10, 1, so index 1 comes up 45 times in 100 and gives two stars.
    const int stars =
        1 + std::discrete_distribution(pool.oddsByStars.begin(), pool.oddsByStars.end())(request.world.dice);
    const CardId card = request.world.pick(request.tables.drawableCards(stars));
    if (stars >= kStarsWorthABroadcast) {
        request.pushToAll(success("broadcastOK")
                              .set("type", kDrawBroadcast)
                              .set("userName", request.me().name)
                              .set("drawType", pool.number)
                              .set("cardRarity", stars)
                              .set("cardID", card));
    }
    return card;
}

void draw(Request& request) {
    Player& me = request.me();
    const auto pool = std::ranges::find(kPools, request.number("level"), &Pool::number);
    const int count = request.number("isCombo") == 1 ? kMultiDrawCards : 1;
    const bool free = request.number("free") == 1;
    require(pool != kPools.end() && (!free || count == 1), Code::BadRequest);
    // Room for the whole draw is checked before payment, so a player with too little space is not
    // charged.
    me.requireRoomForCards(count);
    if (free)
        useFreeDraw(me, *pool, request.now);
    else
        me.pay(drawPrice(*pool, count, request.paysInGold()));

    Message& reply = request.reply().set("free", free).set("gold", me.gold).set("money", me.money);
    std::vector<std::string> drawn;
    while (std::ssize(drawn) < count) {
        const CardId card = rollCard(request, *pool);
        // The collection is read before addCard, so the flag tells whether the player lacked this
        // card until now.
        drawn.push_back(fields('$', card, !me.collected.contains(card)));
        me.addCard(card);
    }
    me.record(Deed::CardDrawn, count);
    reply.set("cards", join(';', drawn));
}

int& stockOf(Player& player, Item item) {
    switch (item) {
        case Item::Capacity: return player.cardCapacity;
        case Item::ArenaPoints: return player.arena.points;
        case Item::Energy: return player.energy;
        case Item::Money: break;
    }
    return player.money;
}

void buyItem(Request& request) {
    Player& me = request.me();
    const auto item = std::ranges::find(kShopItems, Item(request.number("goodsID")), &ShopItem::item);
    const bool inGold = request.paysInGold();
    require(item != kShopItems.end() && (inGold || item->money != kNotForSale), Code::BadRequest);
    require(item->dailyLimit == kUnlimited || item->boughtToday(me) < item->dailyLimit, Code::LimitReached);

    // goldPrice depends on today's purchases, so payment has to come before the counter goes up.
    // Afterwards the same call gives the price of the next purchase for realValueNext.
    me.pay(inGold ? Goods{.gold = item->goldPrice(me)} : Goods{.money = item->money});
    const int stock = stockOf(me, item->item) += item->amount;
    ++me.today.purchases[static_cast<int>(item->item)];
    me.record(Deed::GoodsBought);
    if (item->item == Item::Energy)
        me.energyCountedAt = request.now;
    request.reply()
        .set("goodsID", item->item)
        .set("num", stock)
        .set("realValueNext", item->goldPrice(me))
        .set("gold", me.gold)
        .set("money", me.money);
}

void listBoughtCards(Request& request) {
    const auto entry = [](CardId card) { return fields('$', card, 1); };
    request.reply().set("cards", join('|', request.me().market.boughtCards, entry));
}

void buyCard(Request& request) {
    Player& me = request.me();
    const CardId card = request.number("cardID");
    const Record& row = request.tables.cardShop.get(card);
    require(me.level >= row.number("level"), Code::LevelTooLow);
    // insert reports false for a card already in the set, which limits each card to one purchase.
    require(me.market.boughtCards.insert(card).second, Code::LimitReached);

    // A negative price in the table counts as zero. The three currencies are charged together.
    const auto price = [&](const std::string& currency) { return std::max(row.number(currency), 0); };
    me.pay({.gold = price("Gold"), .money = price("Money"), .fragments = price("Fragment")});
    me.addCard(card);
    request.reply().set("cardID", card).set("Gold", me.gold).set("Money", me.money).set("Fragment", me.fragments);
}

void redeemGiftCode(Request& request) {
    Player& me = request.me();
    const auto gift = std::ranges::find(kGiftCodes, request.text("giftCode"), &GiftCode::code);
    require(gift != kGiftCodes.end(), Code::UnknownGiftCode);
    // The prefix keeps gift codes apart from the reward keys counted in the same map. The old
    // count is tested while the new one is stored, so a second try sees 1 and is refused.
    require(me.claimed[fields(' ', "gift", gift->code)]++ == 0, Code::GiftCodeUsed);

    const Goods& goods = gift->goods;
    me.receive(goods);
    request.reply()
        .set("gold", goods.gold)
        .set("money", goods.money)
        .set("fragment", goods.fragments)
        .set("card", goods.card);
    if (goods.card != 0)
        pushCard(request, goods.card);
}

}  // namespace

void addMarketCommands(Commands& commands) {
    commands.signedIn.insert({
        {"marketData", describeMarket},
        {"drawCard", draw},
        {"shop", buyItem},
        {"BuyCardData", listBoughtCards},
        {"BuyCard", buyCard},
        {"giftCode", redeemGiftCode},
    });
}

}  // namespace localserver
