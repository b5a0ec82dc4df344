#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The card sale page.
class UICardManageSell : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Sale;

    static Ref<UICardManageSell> create();
    bool init();
};

}  // namespace kvor
