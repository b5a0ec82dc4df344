#pragma once

#include "home/bars/CornerInfo.h"

namespace kvor {

/// An invisible area, centred on the layer's position, that opens the player information when tapped.
class Ghost : public CornerInfo {
public:
    static Ref<Ghost> create();
    bool init();

    void setGhostSize(Size size);
};

}  // namespace kvor
