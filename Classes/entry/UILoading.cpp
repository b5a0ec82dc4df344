#include "entry/UILoading.h"

namespace kvor {

Ref<UILoading> UILoading::create() {
    return makeInitialised<UILoading>();
}

bool UILoading::init() {
    // TODO: not built yet
    return true;
}

void UILoading::AddResources(const std::vector<std::string>&) {
    // TODO: not built yet
}

void UILoading::OnLoadPercent_Card(int) {
    // TODO: not built yet
}

}  // namespace kvor
