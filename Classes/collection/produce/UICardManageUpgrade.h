#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The card upgrade page.
class UICardManageUpgrade : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Upgrade;

    static Ref<UICardManageUpgrade> create();
    bool init();
};

}  // namespace kvor
