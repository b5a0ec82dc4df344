#include "home/bars/menuControll.h"

namespace kvor {

Ref<menuControll> menuControll::create() {
    return makeInitialised<menuControll>();
}

bool menuControll::init() {
    // TODO: not built yet
    return true;
}

void menuControll::menuHomePageCallBack() {
    // TODO: not built yet
}

void menuControll::menuCardManageCallback() {
    // TODO: not built yet
}

void menuControll::menuDNFCallBack() {
    // TODO: not built yet
}

void menuControll::menuMatchCallBack() {
    // TODO: not built yet
}

void menuControll::menuActionCallBack() {
    // TODO: not built yet
}

void menuControll::menuMarketCallBack() {
    // TODO: not built yet
}

void menuControll::menuOtherCallBack() {
    // TODO: not built yet
}

void menuControll::refreshRemindSign() {
    // TODO: not built yet
}

void menuControll::setMailShow() {
    // TODO: not built yet
}

void menuControll::showTournamentDot() {
    // TODO: not built yet
}

void menuControll::PlayUnLockBtn(int) {
    // TODO: not built yet
}

void menuControll::BeginnersGuideInDNF() {
    // TODO: not built yet
}

void menuControll::BeginnersGuideRestart() {
    // TODO: not built yet
}

}  // namespace kvor
