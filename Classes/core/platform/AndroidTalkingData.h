#pragma once

#include <map>
#include <string>

namespace kvor {

using EventValues = std::map<std::string, std::string>;

/// The analytics and ad-tracking SDK on the Java side. Texts are UTF-8; nothing depends on a report arriving.
class AndroidTalkingData {
public:
    static void setAccount(const std::string& id);
    static void setAccountType(int platform);
    static void setAccountName(const std::string& name);
    static void setLevel(int level);
    static void setGameServer(const std::string& name);
    static void onChargeRequest(const std::string& order, const std::string& item, double price, double amount);
    static void onChargeSuccess(const std::string& order);
    static void onReward(double amount, const std::string& reason);
    static void onPurchase(const std::string& item, int count, double price);
    static void onUse(const std::string& item, int count);
    static void onBegin(const std::string& mission);
    static void onCompleted(const std::string& mission);
    static void onFailed(const std::string& mission, const std::string& cause);
    /// Passes on only the first of the values.
    static void onEvent(const std::string& id, const EventValues& values);

    static void AppCPAonRegister(const std::string& account);
    static void AppCPAonLogin(const std::string& account);
    static void AppCPAonPay(const std::string& account, const std::string& order, int amount,
                            const std::string& currency);
    /// Events are numbered from 1 to 10.
    static void AppCPAonCustEvent(int number);
};

}  // namespace kvor
