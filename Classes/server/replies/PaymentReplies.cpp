/*
 * Carries a recharge from price list to order to credited gold. WenDaroOrderOK() and
 * paymentOrderOK() hand an accepted order to a platform's SDK and credit nothing; the gold comes
 * with separate confirmations. WendaroPayOK() and creditStorePayment() treat the reply's gold as a
 * gain and add it, while chargeOK() treats it as the new total. The order in flight is not kept
 * here, so the handlers rely on SDKDataManager::item_id and game().rechargeItemTag to know what is
 * being bought.
 */
#include <cmath>
#include <cstdlib>

#include "collection/market/UIMarketDisplay.h"
#include "collection/market/UIMarketPay.h"
#include "core/LocalRecord.h"
#include "core/platform/AndroidSDK.h"
#include "core/platform/SDKDataManager.h"
#include "core/platform/SDKDelegate.h"
#include "core/platform/SimpleJson.h"
#include "core/platform/TalkingDataManager.h"
#include "core/platform/WendaroSDK.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "server/Service.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

constexpr int kStorePaidText = 20141;
constexpr int kReceivedText = 31120;

constexpr int kOrderAccepted = 1;
constexpr int kMonthlyItem = 1;
constexpr int kMonthlyCardDays = 30;
constexpr int kCentsPerUnit = 100;

constexpr std::array kPlatformsWithItemInOrderId{2009, 2015, 2016};
constexpr int kPlatformWithLevelAsItem = 2023;
constexpr int kPlatformCountingGold = 3001;

/// What the platforms' SDKs want to hear differently.
struct Order {
    std::string id;
    std::string itemId;
    int itemCount = 1;
    std::string serverId;
};

// Text that is not a number gives 0, as strtof() does.
float toPrice(const std::string& decimal) {
    return std::strtof(decimal.c_str(), nullptr);
}

// Starts from what the reply says and then changes the fields for the platforms that differ. A
// platform in none of the cases gets the reply's values and a count of one.
Order readOrder(const ServiceMessage& reply, const TPrice& product, const UserInfo& player) {
    Order order{
        .id = reply.text("apporderId"), .itemId = reply.text("ItemId"), .serverId = reply.text("gameserverID")};
    const int platform = AndroidSDK::GetPlatformNum();
    if (std::ranges::count(kPlatformsWithItemInOrderId, platform) > 0) {
        // The order id may carry the item behind a bar: "A12|3" becomes order "A12" and item "3".
        // Without a bar the ItemId from the reply stays.
        const Fields parts(order.id, "|");
        order.id = parts.text(0);
        if (parts.size() > 1)
            order.itemId = parts.text(1);
    } else if (platform == kPlatformWithLevelAsItem) {
        order.itemId = std::to_string(player.getLevel());
    } else if (platform == kPlatformCountingGold) {
        // This platform counts the gold in the product instead of one item, and takes the server
        // from the local settings rather than from the reply.
        order.itemCount = product.amount;
        order.serverId = std::to_string(settings().lastServerID);
    }
    return order;
}

/// Holds the access token, so it must stay out of the log.
std::string orderPayload(const Order& order, const TPrice& product, const UserInfo& player) {
    SimpleJson json;
    json.Add("order", order.id);
    json.Add("item_price", product.price);
    json.Add("item_orginal_price", product.price);
    json.Add("item_id", order.itemId);
    json.Add("item_count", order.itemCount);
    json.Add("item_name", std::to_string(product.amount) + text(Text::Gold));
    json.Add("access_token", SDKDataManager::access_token);
    json.Add("platform_user_id", SDKDataManager::platform_user_id);
    json.Add("platform_user_name", SDKDataManager::platform_user_name);
    json.Add("platform_user_nick", SDKDataManager::platform_user_nick);
    json.Add("user_name", me);
    json.Add("user_id", player.userId);
    json.Add("server_id", order.serverId);
    return json.GetJsonString();
}

/// A product id ends in the number of its recharge item.
int itemOfProduct(const std::string& productId) {
    // Only the last character is read, so this works for item numbers of one digit: an id ending
    // in "3" gives 3. An empty id gives 0.
    return productId.empty() ? 0 : productId.back() - '0';
}

/// Returns the item's price, or 0 for an unknown item.
float recordRecharge(int item) {
    // The days are added before the lookup, so they count even if the item list has no entry for
    // the item.
    if (item == kMonthlyItem)
        game().monthlyChargeDays += kMonthlyCardDays;
    // Numbers above the last item on the pay page are not looked up and yield the price 0.
    TCharge* bought = item <= UIMarketPay::kItems ? UIMarketPay::findItem(item) : nullptr;
    if (!bought)
        return 0;
    // The double bonus holds for the first purchase of an item, so it ends with this one.
    bought->firstDouble = false;
    return bought->price;
}

void showReceipt(const std::string& message) {
    showMessageBox({.title = text(Text::NoticeTitle), .text = message}, ZOrder::MessageBox);
}

/// What the confirmations of all stores have in common; false when the payment failed.
bool creditStorePayment(const ServiceMessage& reply, const char* reason) {
    // Closed first, so the window goes away for a failed payment as well.
    UIWaitingWindow::CloseWaitingPurchaseWindow();
    UserInfo* player = ownPlayer();
    if (!checkResult(reply) || !player)
        return false;
    // A confirmation without gold still counts as success; the player is then credited nothing
    // here.
    if (reply.has("gold")) {
        player->addGold(reply.number("gold"));
        game().setGoldResourceShow();
        TalkingDataManager::shared()->onReward(reply.number("gold"), reason);
    }
    applyPushGain(reply);
    return true;
}

}  // namespace

int Service::WenDaroPriceListOK(const ServiceMessage& reply) {
    if (!checkResult(reply))
        return kFailed;
    SDKDataManager::priceList.clear();
    for (const Fields& entry : reply.records("price", ";", "|")) {
        // An entry needs product id, price and amount; a shorter one is left out without losing
        // the rest.
        if (entry.size() >= 3)
            SDKDataManager::priceList.push_back({entry.text(0), toPrice(entry.text(1)), entry.number(2)});
    }
    return kApplied;
}

int Service::WenDaroOrderOK(const ServiceMessage& reply) {
    UIWaitingWindow::CloseWaitingWindow();
    // The product comes from the item chosen on this device, not from the reply.
    const TPrice product = SDKDataManager::GetProductID(SDKDataManager::item_id);
    const UserInfo* player = ownPlayer();
    // A refused order is shown to the player right here and the reply counts as applied, as does
    // the missing product below.
    if (reply.resultCode() != kOrderAccepted) {
        UIMarketPay::showOrderFailure(reply.resultCode());
        return kApplied;
    }
    if (product.productId.empty() || !player) {
        UIMarketPay::showOrderFailure(UIMarketPay::kNoProduct);
        return kApplied;
    }

    const Order order = readOrder(reply, product, *player);
    WendaroSDK::PayForCoinAsyn(orderPayload(order, product, *player));
    // Reported with the item from the reply, since readOrder() may have put something else into
    // the order, such as the player's level. An unknown item is paid for all the same but not
    // reported.
    if (const TCharge* item = UIMarketPay::findItem(itemOfProduct(reply.text("ItemId"))))
        AndroidTalkingData::onChargeRequest(order.id, reply.text("ItemId"), item->price, item->goldAmount);
    return kApplied;
}

int Service::WendaroPayOK(const ServiceMessage& reply) {
    if (!reply.succeeded()) {
        showServerError(reply.resultCode(), ZOrder::MessageBox);
        return kFailed;
    }
    UserInfo* player = ownPlayer();
    if (!player)
        return kFailed;

    const int gold = reply.number("gold");
    player->addGold(gold);
    game().setGoldResourceShow();
    game().firstChargeAvailable = false;
    // The returned price is needed for the report below; for an unknown item it is 0, while the
    // gold has already been credited.
    const float price = recordRecharge(reply.number("chargeID"));

    AndroidTalkingData::onChargeSuccess(reply.text("orderID"));
    // The price goes out in hundredths, so 6 becomes 600. Rounding, not truncation, keeps a float
    // just under a whole number from losing one.
    AndroidTalkingData::AppCPAonPay(game().accountName, reply.text("orderID"),
                                    static_cast<int>(std::lround(price * kCentsPerUnit)), "CNY");
    applyPushGain(reply);
    showReceipt(text(kReceivedText) + std::to_string(gold) + " " + text(Text::Gold));
    return kApplied;
}

int Service::paymentOrderOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    // The reply supplies only the order id; the item is the one remembered in game().
    SDKDelegate::getInstance()->Buy(reply.text("orderID"), game().rechargeItemTag);
    return kApplied;
}

int Service::priceListOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    // Here records are split by "|" and fields by "$": "1$6|2$30" prices items 1 and 2. Items are
    // changed in place, and those not listed keep their price.
    for (const Fields& entry : reply.records("price", "|", "$")) {
        if (TCharge* item = UIMarketPay::findItem(entry.number(0)); item && entry.size() >= 2)
            item->price = toPrice(entry.text(1));
    }
    return kApplied;
}

int Service::chargeOK(const ServiceMessage& reply) {
    UserInfo* player = ownPlayer();
    if (!checkResult(reply) || !player)
        return kFailed;
    // Remembered before the new total is stored, since the reward to report is the difference: 100
    // before and 700 after gives 600.
    const int before = player->getGold();
    player->setGold(reply.number("gold"));
    if (auto* market = findScreen<UIMarketDisplay>())
        market->setGoldDisplay(player->getGold());
    TalkingDataManager::shared()->onReward(saturatingSum(player->getGold(), -std::int64_t{before}),
                                           RewardReason::kRechargeGold);
    return kApplied;
}

int Service::charge30DaysOK(const ServiceMessage&) {
    return kApplied;
}

int Service::PPPayOK(const ServiceMessage& reply) {
    if (!creditStorePayment(reply, RewardReason::kPPRechargeGold))
        return kFailed;
    // Only the side effects are wanted here, the monthly days and the end of the double bonus; the
    // price is not used.
    recordRecharge(itemOfProduct(reply.text("productID")));
    return kApplied;
}

int Service::ASPayOK(const ServiceMessage& reply) {
    return creditStorePayment(reply, RewardReason::kPPRechargeGold) ? kApplied : kFailed;
}

int Service::Nd91PurchaseOK(const ServiceMessage& reply) {
    return creditStorePayment(reply, RewardReason::kNd91RechargeGold) ? kApplied : kFailed;
}

int Service::AppStoreOK(const ServiceMessage& reply) {
    if (!creditStorePayment(reply, RewardReason::kRechargeGold))
        return kFailed;
    showReceipt(text(kStorePaidText));
    return kApplied;
}

}  // namespace kvor
