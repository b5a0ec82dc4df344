/*
 * Keeps the open pages twice: as tagged children, which the layer draws and finds by kind, and in
 * `pages_`, which records their order. Both have to change together, so pages should come and go
 * through `pushLayer` and `popLayer`. Each of these then works out anew which pages are visible.
 */
#include "modes/league/UIPvpContentLayer.h"

#include "core/GlobalData.h"
#include "core/widgets/Layout.h"
#include "modes/league/PvpArmyGuide.h"
#include "modes/league/PvpCardManage.h"
#include "modes/league/PvpMainLayer.h"
#include "modes/league/PvpMenuLayer.h"
#include "modes/league/PvpShop.h"
#include "modes/league/PvpStartLayer.h"

namespace kvor {
namespace {

/// Beneath the frame, so that the page below the league does not show through.
constexpr auto kBackdrop = "1a026.png";
constexpr int kBackdropZ = -2;
constexpr int kFrameZ = -1;

// Builds a page without adding it anywhere. A value outside the enum gives null, which `pushLayer`
// skips and `OnChangeChild` logs.
Ref<Layer> createPage(EPvpChildLayer kind) {
    switch (kind) {
        case ePvpStart: return PvpStartLayer::create();
        case ePvpMain: return PvpMainLayer::create();
        case ePvpCardManage: return PvpCardManage::create();
        case ePvpArmyGuide: return PvpArmyGuide::create();
        case ePvpShop: return PvpShop::create();
        case ePvpMenu: return PvpMenuLayer::create();
    }
    return nullptr;
}

}  // namespace

Ref<UIPvpContentLayer> UIPvpContentLayer::create() {
    return make<UIPvpContentLayer>();
}

UIPvpContentLayer* UIPvpContentLayer::getInstance() {
    return findScreen<UIPvpContentLayer>();
}

UIPvpContentLayer::UIPvpContentLayer() {
    add(NineSlice::create(kBackdrop, {}, winSize()), {.at = winSize().centre(), .z = kBackdropZ});
    Layer* frame = add(Layer::create(), {.z = kFrameZ});
    addSideEdge(*frame, 0, Anchor::BottomLeft, "Left.png");
    addSideEdge(*frame, winSize().width, Anchor::BottomRight, "right.png");
}

Layer* UIPvpContentLayer::layerWithType(EPvpChildLayer kind) const {
    return childByTag<Layer>(kind);
}

void UIPvpContentLayer::pushLayer(EPvpChildLayer kind) {
    if (const auto page = createPage(kind))
        pushLayer(page, kind);
}

void UIPvpContentLayer::pushLayer(const Ref<Layer>& page, EPvpChildLayer kind) {
    // `pages_` holds plain pointers, so an entry must not outlive the child it points to.
    pages_.push_back(add(page, {.tag = kind}));
    hideCoveredPages();
}

void UIPvpContentLayer::popLayer(Layer* page) {
    // The entry is erased before the child is removed, since removal may destroy the page. A null
    // page, as from a kind that is not open, matches no entry.
    if (std::erase(pages_, page) > 0)
        removeChild(page);
    hideCoveredPages();
}

void UIPvpContentLayer::popLayer(EPvpChildLayer kind) {
    popLayer(layerWithType(kind));
}

void UIPvpContentLayer::popAllLayer() {
    while (!pages_.empty())
        popLayer(pages_.back());
}

void UIPvpContentLayer::OnChangeChild(EPvpChildLayer kind) {
    // The new page is built before the old ones go, so a failure leaves the stack as it was.
    const auto page = createPage(kind);
    if (!page) {
        logError("The league has no page of kind %d", static_cast<int>(kind));
        return;
    }
    popAllLayer();
    pushLayer(page, kind);
}

/// The catalogue fills the screen; the buttons beneath it must not take its touches.
void UIPvpContentLayer::hideCoveredPages() {
    // With the start page and the catalogue open, only the catalogue shows. Once it is popped, the
    // start page becomes visible again.
    const Layer* catalogue = layerWithType(ePvpArmyGuide);
    for (Layer* page : pages_)
        page->setVisible(!catalogue || page == catalogue);
}

}  // namespace kvor
