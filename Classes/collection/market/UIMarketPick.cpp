#include "collection/market/UIMarketPick.h"

namespace kvor {

void UIMarketPick::ContinueCardBirth() {
    // TODO: not built yet
}

}  // namespace kvor
