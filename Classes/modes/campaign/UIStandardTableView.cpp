#include "modes/campaign/UIStandardTableView.h"

namespace kvor {

Ref<UIStandardTableView> UIStandardTableView::create() {
    return makeInitialised<UIStandardTableView>();
}

bool UIStandardTableView::init() {
    // TODO: not built yet
    return true;
}

void UIStandardTableView::ShowChapter(int) {
    // TODO: not built yet
}

}  // namespace kvor
