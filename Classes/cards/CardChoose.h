#pragma once

#include "cards/CardArrayBase.h"

namespace kvor {

/// The hand: the cards on offer to a side during a battle.
class CardChoose : public CardArrayBase {
public:
    static constexpr float kHandScale = 0.37f;
    /// The tag of the action with which a new card flies in.
    static constexpr int kFlyInAction = 0;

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
};

}  // namespace kvor
