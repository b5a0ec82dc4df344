#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The loading screen between the login and the first page.
class UILoading : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Loading;

    static Ref<UILoading> create();
    bool init();

    void AddResources(const std::vector<std::string>& names);
    void OnLoadPercent_Card(int count);
};

}  // namespace kvor
