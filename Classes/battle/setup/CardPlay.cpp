#include "core/player/UserInfo.h"

namespace kvor {

// TODO: not built yet
card* UserInfo::randEnemyCard() {
    return nullptr;
}
card* UserInfo::getCardByRule(const CardList&) {
    return nullptr;
}
bool UserInfo::userActive2Choose() {
    return false;
}
bool UserInfo::menuChoose3Callback() {
    return false;
}
card* UserInfo::menuSelect1Callback(card*) {
    return nullptr;
}
void UserInfo::onMoveCardAfter15Seconds() {}

}  // namespace kvor
