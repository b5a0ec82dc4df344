#include "home/bars/menuControll.h"

namespace kvor {

void menuControll::BeginnersGuideInDNF() {
    // TODO: not built yet
}

void menuControll::BeginnersGuideRestart() {
    // TODO: not built yet
    menuHomePageCallBack();
}

}  // namespace kvor
