#pragma once

#include "core/Engine.h"

namespace kvor {

/// The list of mails.
class UIEmail : public Layer {
public:
    static Ref<UIEmail> create();
    bool init();
};

}  // namespace kvor
