#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The gift-code dialog.
class UIGift : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::GiftCode;

    static Ref<UIGift> create();
    bool init();
};

}  // namespace kvor
