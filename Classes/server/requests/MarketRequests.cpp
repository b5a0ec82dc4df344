/*
 * Sends the commands for drawing and buying cards, the shop, price lists and payment orders. The
 * simple methods forward their arguments, while the order methods also gather device, channel and
 * account data from the platform classes at the moment of the call. Two of them leave something
 * behind in shared state before they send: `WenDaroOrder` the chosen item, and `AppStore` the
 * receipt.
 */
#include "core/GlobalData.h"
#include "core/LocalRecord.h"
#include "core/platform/AndroidSDK.h"
#include "core/platform/SDKDataManager.h"
#include "entry/account/WendaroServer.h"
#include "server/Service.h"

namespace kvor {

void Service::marketData() {
    request("marketData");
}

void Service::drawCard(int isCombo, int level, int payment, int free, int guideCard) {
    request(
        "drawCard",
        {{"isCombo", isCombo}, {"level", level}, {"payment", payment}, {"guideCard", guideCard}, {"free", free}});
}

void Service::BuyCardData() {
    request("BuyCardData");
}

void Service::BuyCard(int cardID) {
    request("BuyCard", {{"cardID", cardID}});
}

void Service::shop(int goodsID, int payment) {
    request("shop", {{"goodsID", goodsID}, {"payment", payment}});
}

void Service::charge(int chargeID) {
    request("charge", {{"chargeID", chargeID}});
}

void Service::charge30Days() {
    request("charge30Days");
}

void Service::priceList() {
    requestAndWait("priceList");
}

// The amount travels as text with six decimals, so 4.99 goes out as "4.990000", unlike the two
// decimals of `WenDaroOrder`.
void Service::paymentOrder(int productID, const std::string& uin, float amount, const std::string& extra) {
    requestAndWait("paymentOrder",
                   {{"productID", productID}, {"UIN", uin}, {"charge", format("%f", amount)}, {"extra", extra}});
}

void Service::WenDaroPriceList() {
    request("WenDaroPriceList", {{"platform", AndroidSDK::GetPlatformNum()}});
}

void Service::WenDaroOrder(int item) {
    // An item that the price list lacks goes out without a product, for the server to refuse.
    const TPrice product = SDKDataManager::GetProductID(item);
    // Kept outside the request, which carries only the product's own identifier. There is one such
    // field, so a second order replaces the item of the first.
    SDKDataManager::item_id = item;
    // The user and the token are read from `SDKDataManager` here, so they must have been filled in
    // before an order is placed. A price of 4.99 is sent as "4.99".
    requestAndWait("WenDaroOrder", {{"platform", AndroidSDK::GetPlatformNum()},
                                    {"productid", product.productId},
                                    {"deviceid", AndroidSDK::GetDeviceId()},
                                    {"ip", AndroidSDK::GetIP()},
                                    {"uin", SDKDataManager::platform_user_id},
                                    {"ordermoney", format("%.2f", product.price)},
                                    {"serverID", settings().lastServerID},
                                    {"channel", AndroidSDK::GetChildChannelId()},
                                    {"access_token", SDKDataManager::access_token}});
}

void Service::AppStore(const std::string& postData, const std::string& orderID, int productID) {
    // The receipt is stored before the request goes out, so it is already in the game state when
    // an answer comes.
    game().appStoreReceipt = postData;
    request("AppStore", {{"postData", postData},
                         {"orderID", orderID},
                         {"accountID", WendaroServer::GetInstance()->m_userId},
                         {"productID", productID}});
}

}  // namespace kvor
