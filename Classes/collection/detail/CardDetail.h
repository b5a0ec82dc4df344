#pragma once

#include "core/Engine.h"

namespace kvor {

class card;

/// The popup that tells everything about one card.
class CardDetail : public Layer {
public:
    static Ref<CardDetail> create(int cardId);
    bool init(int cardId);

    static Ref<CardDetail> create(card* shown);
    void AppearFromPoint(Point point);
    static void open(int cardId, Point from);
    static void open(card* shown, Point from);
    card* shownCard();
};

}  // namespace kvor
