#pragma once

#include "cards/CardArrayBase.h"

namespace kvor {

/// A list of owned cards, in which the copies of a card stand together.
class CardOriginal : public CardArrayBase {
public:
    /// Appends the card and moves its other copies to the end as well.
    void add(card* added) override;
    engine::Ref<card> remove(float x, float y) override;
    /// Lays the cards in one row on the global layer.
    void Show() override;
    void Hide() override;
    bool haveCardGreaterThan3Star() const;

    CardArray cards;
};

}  // namespace kvor
