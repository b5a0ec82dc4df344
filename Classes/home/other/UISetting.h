#pragma once

#include "core/widgets/ModalLayer.h"

namespace engine {
class Switch;
}

namespace kvor {

/// The dialog with the music and sound switches. Nothing changes until it is confirmed.
class UISetting : public ModalLayer {
public:
    static Ref<UISetting> create();
    UISetting();
    bool init();

private:
    Switch* addSwitch(Node& content, int captionText, float rise, bool on);
    void onSure();

    Switch* musicSwitch_ = nullptr;
    Switch* soundSwitch_ = nullptr;
};

}  // namespace kvor
