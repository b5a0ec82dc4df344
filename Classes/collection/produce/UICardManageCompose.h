#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The page that composes cards from fragments.
class UICardManageCompose : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Composition;

    static Ref<UICardManageCompose> create();
    bool init();
};

}  // namespace kvor
