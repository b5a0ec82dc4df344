#pragma once

#include "core/widgets/ModalLayer.h"

namespace kvor {

/// Tells who moves first in a battle between players, and holds the battle until it ends or is touched.
class PKTurnLayer : public ModalLayer {
public:
    static Ref<PKTurnLayer> create(bool movesFirst);
    explicit PKTurnLayer(bool movesFirst);

    void onExit() override;
    /// Closes the banner and opens what comes before the first turn.
    void Next();

private:
    void countLoop();
    void onBackgroundTapped(const Touch& touch) override;

    int bannerLoops = 0;
};

}  // namespace kvor
