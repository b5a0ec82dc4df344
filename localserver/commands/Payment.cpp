/*
 * Lists the recharge items and turns orders into gold. placeOrder stores an order under a random
 * id and credits nothing; completeOrder later removes that row, credits the gold, records the
 * purchase and tells the player. The purchased items and the card's end date that it stores decide
 * what describeRecharge shows the next time.
 */
#include "localserver/commands/Payment.h"

#include <algorithm>
#include <array>

#include "localserver/commands/Commands.h"
#include "localserver/store/Secrets.h"

namespace localserver {
namespace {

struct RechargeItem {
    int number;
    int price;
    int gold;
    int bonus;  ///< The first purchase brings `gold` again instead.

    // Item 3 becomes "kvor.gold3", and placeOrder finds the item by comparing this text with the
    // client's.
    std::string productId() const { return "kvor.gold" + toText(number); }
};

constexpr int kMonthlyCard = 1;
constexpr Time kMonthlyCardTerm = 30 * kDay;
// completeOrder uses the number minus 1 as an index, so the numbers must run from 1 without gaps
// and in this order.
constexpr std::array<RechargeItem, 6> kItems = {{
    {kMonthlyCard, 25, 250, 0},
    {2, 6, 60, 5},
    {3, 30, 300, 30},
    {4, 98, 980, 120},
    {5, 198, 1980, 300},
    {6, 328, 3280, 600},
}};

constexpr int kOrderAccepted = 1;
constexpr std::array kPlatformsWithItemInOrderId = {2009, 2015, 2016};

bool isDoubled(const Player& player, const RechargeItem& item) {
    return item.number != kMonthlyCard && !player.market.rechargedItems.contains(item.number);
}

void listPrices(Request& request) {
    const auto entry = [](const RechargeItem& item) {
        return fields('|', item.productId(), item.price, item.gold);
    };
    request.reply().set("price", join(';', kItems, entry));
}

void placeOrder(Request& request) {
    const std::string& productId = request.text("productid");
    const auto item = std::ranges::find(kItems, productId, &RechargeItem::productId);
    require(item != kItems.end(), Code::BadRequest);

    const std::string order = randomToken();
    request.world.store.run("INSERT INTO orders VALUES (?, ?, ?)", {order, request.me().id, item->number});
    const bool withItem = std::ranges::count(kPlatformsWithItemInOrderId, request.number("platform")) > 0;
    request.reply()
        .set("result", kOrderAccepted)
        .set("apporderId", withItem ? fields('|', order, productId) : order)
        .set("gameserverID", 1)
        .set("ItemId", productId);
}

}  // namespace

int monthlyCardDaysLeft(const Player& player, Time now) {
    // Rounds up, so a card with one hour left still counts as one day, while one that ends right
    // now gives 0. For an expired card the sum can be negative and is held at 0.
    return static_cast<int>(std::max<Time>(player.market.monthlyCardEnd - now + kDay - 1, 0) / kDay);
}

void describeRecharge(const Player& player, Time now, Message& market) {
    const auto entry = [&](const RechargeItem& item) {
        return fields('|', item.number, item.gold + item.bonus, item.bonus, item.price, item.number == kMonthlyCard,
                      isDoubled(player, item));
    };
    market.set("firstCharge", player.deeds.of(Deed::Recharged) > 0)
        .set("charge", join(';', kItems, entry))
        .set("validTime", monthlyCardDaysLeft(player, now));
}

bool completeOrder(Work& work, const std::string& orderId) {
    // Deleting and reading in one statement lets an order pay out once: a second call with the
    // same id finds no row and returns false.
    const auto rows = work.world.store.run("DELETE FROM orders WHERE id = ? RETURNING player, item", {orderId});
    if (rows.empty())
        return false;

    Player& player = work.player(toNumber(rows[0][0]));
    const RechargeItem& item = kItems.at(toNumber(rows[0][1]) - 1);
    // isDoubled has to be asked before the item is inserted below. Item 3 brings 300 + 300 = 600
    // the first time and 300 + 30 = 330 afterwards.
    const int gold = item.gold + (isDoubled(player, item) ? item.gold : item.bonus);
    player.receive({.gold = gold});
    // Counted in gold, as the recharge rewards are.
    player.record(Deed::Recharged, item.gold);
    player.market.rechargedItems.insert(item.number);
    // A card bought early extends the running one: with 10 days left, the new end is 40 days away.
    // After expiry the term starts from now.
    if (item.number == kMonthlyCard)
        player.market.monthlyCardEnd = std::max(player.market.monthlyCardEnd, work.now) + kMonthlyCardTerm;

    work.push(player.id, success("WendaroPayOK")
                             .set("gold", gold)
                             .set("chargeID", item.number)
                             .set("orderID", orderId)
                             .set("PushGain", 1));
    return true;
}

void addPaymentCommands(Commands& commands) {
    commands.signedIn.insert({{"WenDaroPriceList", listPrices}, {"WenDaroOrder", placeOrder}});
}

}  // namespace localserver
