#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The team formation page.
class UICardManage : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Team;

    static Ref<UICardManage> create();
    bool init();
};

}  // namespace kvor
