/*
 * Loads the filter pictures on construction and releases them on exit, then calls `onClosed`
 * before the base class finishes its own exit.
 */
#include "collection/team/UICardManageCardSelect.h"

#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr int kVeilOpacity = 150;

}  // namespace

UICardManageCardSelect::UICardManageCardSelect() : ModalLayer(TouchPriority::Menu) {
    dim(kVeilOpacity);
    GlobalData::LoadResources(eResources::CardFilters);
}

void UICardManageCardSelect::onExit() {
    GlobalData::RemoveResources(eResources::CardFilters);
    onClosed();
    ModalLayer::onExit();
}

}  // namespace kvor
