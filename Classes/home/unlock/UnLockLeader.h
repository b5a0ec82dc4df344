#pragma once

#include "core/Engine.h"

namespace kvor {

class UICardBirth;

/// The full-screen reveal of a new card. After two seconds a tap closes it; one on the card also opens
/// the card's details.
class UnLockLeader : public Layer {
public:
    /// The tag of the black layer behind the card.
    static constexpr int kVeilTag = 111;

    static Ref<UnLockLeader> create();
    /// Reveals a card on top of `parent`. An unknown id shows nothing.
    static void reveal(int cardId, Node& parent);
    static void loadRevealAnimations();
    static void unloadRevealAnimations();

    void InitCardID(int cardId);
    /// Null for an unknown card.
    UICardBirth* birth() const;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void onExit() override;

private:
    bool isOnCard(const Touch& touch) const;

    int cardId_ = 0;
    bool touchOpen_ = false;
    bool pressedOnCard_ = false;
};

}  // namespace kvor
