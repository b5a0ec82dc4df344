#pragma once

#include "core/Engine.h"

namespace kvor {

/// A fragment of a card: its picture in a square frame, with a badge and stars. It is as large as a card's
/// face and anchored at its centre. The ids 1 and 2 stand for resources, which have no marks.
class CardFragment : public Node {
public:
    /// Null for any other id that the card table lacks.
    static Ref<CardFragment> create(int cardId);
    bool init(int cardId);

    int getCardID() const { return cardId_; }
    /// Adds "x3"; nothing for less than one.
    void setShowNum(int count);
    void hideFragmentIcon();

    /// The marks keep their size on screen.
    void setScale(float scale) override;

private:
    void addFramedPicture(const std::string& image);
    void createStar(int stars, int toGain);
    void fitMarks();

    int cardId_ = 0;
};

}  // namespace kvor
