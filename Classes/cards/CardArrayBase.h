#pragma once

#include "cards/CardTypes.h"

namespace kvor {

/// A group of cards that belong together, and their layout on screen. A card may be in several zones.
class CardArrayBase {
public:
    virtual ~CardArrayBase() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void add(card* added) = 0;
    /// Hides and takes out the card whose face is under the point, if there is one.
    virtual engine::Ref<card> remove(float x, float y) = 0;

protected:
    static void hideAll(const CardArray& cards);
    /// The last card whose face is under the point, which is in the space of the faces.
    static card* cardAt(const CardArray& cards, float x, float y);
    static engine::Ref<card> takeCardAt(CardArray& cards, float x, float y);
};

/// Takes the first occurrence of the card out; answers whether there was one.
bool eraseCard(CardArray& cards, const card* erased);
bool containsCard(const CardArray& cards, const card* wanted);
/// Moves every card with the id to the end, keeping the order otherwise.
void moveCardsToEnd(CardArray& cards, int cardId);

}  // namespace kvor
