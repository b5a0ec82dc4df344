#pragma once

#include <string>

#include "core/platform/AnalyticsTexts.h"
#include "core/platform/AndroidTalkingData.h"

namespace kvor {

/// Reports rewards, purchases and missions. Reasons, items and causes are the GBK texts of AnalyticsTexts.h.
class TalkingDataManager {
public:
    static TalkingDataManager* shared();
    static void deleteInstance();

    // These report nothing.
    void onStart() {}
    void createAccount(const char* /*account*/) {}
    void onChargeRequest(int /*item*/, const char* /*order*/) {}
    void onChargeSuccess() {}
    void onUse(const std::string& /*item*/, int /*count*/) {}

    void onReward(double amount, const std::string& reason);
    void onPurchase(const std::string& item, int count, double price);
    void onBegin(const std::string& mission);
    void onCompleted(const std::string& mission);
    void onFailded(const std::string& mission, const std::string& cause);
    void onEvent(const std::string& id, const EventValues& values);
};

}  // namespace kvor
