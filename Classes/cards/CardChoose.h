#pragma once

#include "cards/CardArrayBase.h"

namespace kvor {

/// The hand: the cards on offer to a side during a battle.
class CardChoose : public CardArrayBase {
public:
    void add(card* added) override;
    engine::Ref<card> remove(float x, float y) override;
    /// Lays the hand on the HUD's choice panel; new cards fly in.
    void Show() override;
    void Hide() override;
    /// Takes the cards off the HUD before it goes.
    void toOriginalLayer();

    CardArray handCards;
    int chooseX = 0;
    int chooseY = 0;
    int touchMode = 0;  ///< What the battle's current touch does with the hand.
};

}  // namespace kvor
