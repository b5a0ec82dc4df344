#pragma once

#include "cards/CardArrayBase.h"

namespace kvor {

/// The cards chosen for sale, in the order of choice.
class CardToSell : public CardArrayBase {
public:
    void add(card* added) override;
    engine::Ref<card> remove(float x, float y) override;
    void Show() override;
    void Hide() override;

    CardArray cards;
};

}  // namespace kvor
