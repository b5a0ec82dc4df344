#pragma once

#include "core/Engine.h"

namespace kvor {

/// The result of a card draw.
class UIMarketPick : public Layer {
public:
    void ContinueCardBirth();
};

}  // namespace kvor
