#pragma once

#include "core/Engine.h"

namespace kvor {

enum class UIType { Register = 0, Bind = 1 };

/// The dialog that registers an account or binds the quick account.
class UIRegistAndroid : public Layer {
public:
    static Ref<UIRegistAndroid> create(UIType type);
    bool init(UIType type);
};

}  // namespace kvor
