/*
 * Builds the column of league tabs and swaps the container's page when one is pressed. OnEnterPage
 * removes the old page, pushes the new one and then has OnSetMenu move the marks.
 */
#include "modes/league/PvpMenuLayer.h"

#include "core/GlobalData.h"
#include "core/widgets/Layout.h"
#include "home/other/PageFrame.h"

namespace kvor {
namespace {

constexpr auto kColumnPicture = "1d004.png";
constexpr Rect kColumnCentre{40, 45, 50, 45};
constexpr Size kColumnSize{116, 324};

struct Tab {
    EPvpChildLayer page;
    ButtonArt art;
};
constexpr Tab kTabs[]{
    {ePvpMain, {"1d001_1.png", "1d001_2.png", "1d001_2.png"}},
    {ePvpCardManage, {"1d002_1.png", "1d002_2.png", "1d002_2.png"}},
    {ePvpStart, {"6b003_1.png", "6b003_2.png", "6b003_2.png"}},
};

}  // namespace

Ref<PvpMenuLayer> PvpMenuLayer::create() {
    return make<PvpMenuLayer>();
}

PvpMenuLayer::PvpMenuLayer() {
    GlobalData::LoadResources(eResources::Cards);
    add(NineSlice::create(kColumnPicture, kColumnCentre, kColumnSize),
        {.at = inDesignArea(kDesignSize.at(1, 1)), .anchor = Anchor::TopRight});
    tabs_ = add(Menu::create());
    int place = 0;
    for (const Tab& tab : kTabs) {
        // The page doubles as the button's tag, by which OnSetMenu finds it again.
        tabs_->add(makeButton(tab.art, {this, [this, page = tab.page] { OnEnterPage(page); }}),
                   {.at = sideButtonPosition(place++), .tag = tab.page});
    }
    highlight_ = add(makeTabMarker());
}

void PvpMenuLayer::onExit() {
    GlobalData::RemoveResources(eResources::Cards);
    Layer::onExit();
}

void PvpMenuLayer::OnEnterPage(EPvpChildLayer kind) {
    auto* container = UIPvpContentLayer::getInstance();
    // Leaving before any change keeps the remembered page and the marked tab in step.
    if (!container)
        return;
    // The old page goes first, or pages would pile up in the container.
    if (currentPage_)
        container->popLayer(*currentPage_);
    currentPage_ = kind;
    container->pushLayer(kind);
    OnSetMenu(kind);
}

void PvpMenuLayer::OnSetMenu(EPvpChildLayer kind) {
    auto* tab = tabs_->childByTag<MenuItem>(kind);
    if (!tab)
        return;
    // The open page's tab is disabled so that it cannot be pressed again. Enabling the old one
    // comes first, so a repeated kind still ends disabled.
    if (currentTab_)
        currentTab_->setEnabled(true);
    currentTab_ = tab;
    tab->setEnabled(false);
    // Moves the marker half a width left of the tab's position: x 900 and width 100 give 850.
    highlight_->setPosition(tab->position() - Point{tab->width() / 2, 0});
}

}  // namespace kvor
