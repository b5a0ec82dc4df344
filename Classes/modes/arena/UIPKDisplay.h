#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace engine {
class MenuItemToggle;
}

namespace kvor {

/// The arena's screen: the own standing on the left, tabs on the right and one page between them.
class UIPKDisplay : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Arena;

    enum class Page { Arena = 1, Reports = 2 };

    static Ref<UIPKDisplay> create();
    bool init();

    Page getLayerIndex() const { return layerIndex; }
    Layer* getChildLayer() const { return childLayer; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    /// Uploads the teams, so that the current one defends.
    void onExit() override;

private:
    void buildTabs();
    void buildReportBadge();
    void buildStanding();

    void SwitchingLayer(Page page);
    void selectTab(MenuItemToggle& tab);
    void OnMenuCallback(MenuItemToggle& tab);
    void OnReportCallback() const;
    static void OnFormationCallback();

    Sprite* highlight = nullptr;
    MenuItemToggle* selectedTab = nullptr;
    Layer* childLayer = nullptr;
    Page layerIndex = Page::Arena;
};

}  // namespace kvor
