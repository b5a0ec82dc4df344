#pragma once

#include "core/Engine.h"

namespace kvor {

/// The reveal of one card.
class UICardBirth : public Node {
public:
    static Ref<UICardBirth> CreateUICardBirth(int cardId);
};

}  // namespace kvor
