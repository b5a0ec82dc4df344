#pragma once

#include <vector>

#include "core/records/MarketRecords.h"
#include "core/widgets/ModalLayer.h"

namespace kvor {

class UICardBirth;

/// The result of a card draw. The cards are the player's as soon as it is built; it then reveals them
/// one by one, and at last offers to draw again.
class UIMarketPick : public ModalLayer {
public:
    static Ref<UIMarketPick> create(std::vector<TPickCard> cards);
    explicit UIMarketPick(std::vector<TPickCard> cards);

    /// Puts the result on the running scene.
    static void open(std::vector<TPickCard> cards);
    static void closeIfOpen();

    void BeginCardBirth();
    void ContinueCardBirth();
    void OnBtnBack();

    bool ccTouchBegan(const Touch& touch) override;
    void onExit() override;

private:
    void takeCards();
    void buildBackdrop();
    void buildButtons();
    void addAgainButton(bool combo, int captionText, Point at);
    void OnBtnAgain(bool combo, int price);

    void CardBirth();
    void revealAlone(int cardId);
    void revealBriefly(int cardId);
    void revealAtLength(int cardId);
    void continueAfter(float seconds);
    void EndCardBirth();
    Point gridPoint() const;

    std::vector<TPickCard> cards_;  ///< In the order of their reveal.
    std::size_t revealIndex_ = 0;
    bool revealEnded_ = false;
    std::vector<Weak<UICardBirth>> reveals_;
    Weak<Node> singleReveal_;  ///< A sibling on the running scene, which leaves with this screen.
    Menu* menu_ = nullptr;
};

}  // namespace kvor
