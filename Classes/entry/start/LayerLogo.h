#pragma once

#include "core/Engine.h"

namespace kvor {

/// The splash screen: reads the device's facts, shows the logos and hands over to the start screen.
class LayerLogo : public Layer {
public:
    static Ref<LayerLogo> create();
    bool init();

    bool ccTouchBegan(const Touch& /*touch*/) override { return true; }

private:
    void showLogo(const char* picture, int z, Callback<Node*> then);
    void onLogo1End();
    void onLogo2End();
};

}  // namespace kvor
