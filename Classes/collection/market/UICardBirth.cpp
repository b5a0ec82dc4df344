#include "collection/market/UICardBirth.h"

namespace kvor {

Ref<UICardBirth> UICardBirth::CreateUICardBirth(int) {
    // TODO: not built yet
    return nullptr;
}

}  // namespace kvor
