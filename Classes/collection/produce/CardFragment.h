#pragma once

#include "core/Engine.h"

namespace kvor {

/// A card's fragment, with a count.
class CardFragment : public Node {
public:
    static Ref<CardFragment> create(int cardId);
    bool init(int cardId);

    void setShowNum(int count);
    void hideFragmentIcon();
};

}  // namespace kvor
