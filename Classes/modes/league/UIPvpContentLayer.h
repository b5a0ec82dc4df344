#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The league's pages. Each carries its kind as its tag.
enum EPvpChildLayer { ePvpStart = 1, ePvpMain, ePvpCardManage, ePvpArmyGuide, ePvpShop, ePvpMenu };

/// Holds a stack of the league's pages over their common backdrop.
class UIPvpContentLayer : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::League;

    static Ref<UIPvpContentLayer> create();
    /// The registered container, or null.
    static UIPvpContentLayer* getInstance();
    UIPvpContentLayer();

    /// Null when no page of the kind is open.
    Layer* layerWithType(EPvpChildLayer kind) const;
    void pushLayer(EPvpChildLayer kind);
    /// Tags the page with its kind and lays it on top.
    void pushLayer(const Ref<Layer>& page, EPvpChildLayer kind);
    /// Does nothing for a page that is not on the stack.
    void popLayer(Layer* page);
    void popLayer(EPvpChildLayer kind);
    void popAllLayer();
    /// Replaces all pages by one; keeps them when that one cannot be built.
    void OnChangeChild(EPvpChildLayer kind);

private:
    void hideCoveredPages();

    std::vector<Layer*> pages_;  ///< Children of the container, the topmost last.
};

}  // namespace kvor
