#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The card copy page.
class UICopy : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Copy;

    static Ref<UICopy> create();
    bool init();
};

}  // namespace kvor
