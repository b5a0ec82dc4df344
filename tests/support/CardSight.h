#pragma once

#include "cards/card.h"
#include "tests/support/Sight.h"

namespace support {

/// The face of a `card` with this id.
inline Target cardFace(int cardId) {
    return {engine::format("card %d", cardId), [cardId](engine::Node& node) {
                const auto* owner = dynamic_cast<kvor::card*>(node.parent());
                return owner && owner->cardId == cardId;
            }};
}

}  // namespace support
