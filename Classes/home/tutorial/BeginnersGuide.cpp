#include "home/tutorial/BeginnersGuide.h"

namespace kvor {

void BeginnersGuide::ShowGuide(int, const GuideData&) {
    // TODO: not built yet
}

void BeginnersGuide::RemoveGuide() {
    // TODO: not built yet
}

void BeginnersGuide::replace(int step) {
    RemoveGuide();
    ShowGuide(step);
}

bool BeginnersGuide::advance(int, int) {
    // TODO: not built yet
    return false;
}

bool BeginnersGuide::wasShown(int) {
    // TODO: not built yet
    return true;
}

}  // namespace kvor
