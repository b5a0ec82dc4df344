#include "core/platform/AndroidTalkingData.h"

#include "core/platform/JavaHost.h"

namespace kvor {

void AndroidTalkingData::setAccount(const std::string& id) {
    tellJava("setAccount", {id});
}

void AndroidTalkingData::setAccountType(int platform) {
    tellJava("setAccountType", {platform});
}

void AndroidTalkingData::setAccountName(const std::string& name) {
    tellJava("setAccountName", {name});
}

void AndroidTalkingData::setLevel(int level) {
    tellJava("setLevel", {level});
}

void AndroidTalkingData::setGameServer(const std::string& name) {
    tellJava("setGameServer", {name});
}

void AndroidTalkingData::onChargeRequest(const std::string& order, const std::string& item, double price,
                                         double amount) {
    tellJava("onChargeRequest", {order, item, price, amount});
}

void AndroidTalkingData::onChargeSuccess(const std::string& order) {
    tellJava("onChargeSuccess", {order});
}

void AndroidTalkingData::onReward(double amount, const std::string& reason) {
    tellJava("onReward", {amount, reason});
}

void AndroidTalkingData::onPurchase(const std::string& item, int count, double price) {
    tellJava("onPurchase", {item, count, price});
}

void AndroidTalkingData::onUse(const std::string& item, int count) {
    tellJava("onUse", {item, count});
}

void AndroidTalkingData::onBegin(const std::string& mission) {
    tellJava("onBegin", {mission});
}

void AndroidTalkingData::onCompleted(const std::string& mission) {
    tellJava("onCompleted", {mission});
}

void AndroidTalkingData::onFailed(const std::string& mission, const std::string& cause) {
    tellJava("onFailed", {mission, cause});
}

void AndroidTalkingData::onEvent(const std::string& id, const EventValues& values) {
    const auto [key, value] = values.empty() ? EventValues::value_type{} : *values.begin();
    tellJava("onEvent", {id, key, value});
}

void AndroidTalkingData::AppCPAonRegister(const std::string& account) {
    tellJava("AppCPAonRegister", {account});
}

void AndroidTalkingData::AppCPAonLogin(const std::string& account) {
    tellJava("AppCPAonLogin", {account});
}

void AndroidTalkingData::AppCPAonPay(const std::string& account, const std::string& order, int amount,
                                     const std::string& currency) {
    tellJava("AppCPAonPay", {account, order, amount, currency});
}

void AndroidTalkingData::AppCPAonCustEvent(int number) {
    constexpr int kCustomEvents = 10;
    if (number >= 1 && number <= kCustomEvents)
        tellJava("AppCPAonCustEvent" + std::to_string(number));
}

}  // namespace kvor
