/*
 * Forwards rewards, purchases, mission progress and events to AndroidTalkingData through one
 * shared object that is built on first use. The object holds no data; what it adds is the
 * conversion of GBK texts to UTF-8.
 */
#include "core/platform/TalkingDataManager.h"

#include <memory>

#include "core/GlobalData.h"

namespace kvor {
namespace {

std::unique_ptr<TalkingDataManager> instance;

}  // namespace

TalkingDataManager* TalkingDataManager::shared() {
    if (!instance)
        instance = std::make_unique<TalkingDataManager>();
    return instance.get();
}

void TalkingDataManager::deleteInstance() {
    // The next shared() builds a new object, so pointers obtained earlier must not be kept past
    // this call.
    instance.reset();
}

void TalkingDataManager::onReward(double amount, const std::string& reason) {
    AndroidTalkingData::onReward(amount, GlobalData::GBKToUTF8(reason));
}

void TalkingDataManager::onPurchase(const std::string& item, int count, double price) {
    AndroidTalkingData::onPurchase(GlobalData::GBKToUTF8(item), count, price);
}

// The mission goes out unconverted here and in the two reports below; a GBK name would arrive as
// GBK.
void TalkingDataManager::onBegin(const std::string& mission) {
    AndroidTalkingData::onBegin(mission);
}

void TalkingDataManager::onCompleted(const std::string& mission) {
    AndroidTalkingData::onCompleted(mission);
}

void TalkingDataManager::onFailded(const std::string& mission, const std::string& cause) {
    AndroidTalkingData::onFailed(mission, GlobalData::GBKToUTF8(cause));
}

void TalkingDataManager::onEvent(const std::string& id, const EventValues& values) {
    AndroidTalkingData::onEvent(id, values);
}

}  // namespace kvor
