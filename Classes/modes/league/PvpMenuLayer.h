#pragma once

#include <optional>

#include "modes/league/UIPvpContentLayer.h"

namespace kvor {

/// The tabs of a ticket holder. They swap the one page that lies above them in the container.
class PvpMenuLayer : public Layer {
public:
    static Ref<PvpMenuLayer> create();
    PvpMenuLayer();

    void OnEnterPage(EPvpChildLayer kind);
    void onExit() override;

private:
    void OnSetMenu(EPvpChildLayer kind);

    Sprite* highlight_ = nullptr;
    Menu* tabs_ = nullptr;
    MenuItem* currentTab_ = nullptr;
    std::optional<EPvpChildLayer> currentPage_;
};

}  // namespace kvor
