#pragma once

#include <optional>

#include "collection/strip/CardStrip.h"

namespace kvor {

/// Base of the pages that have a card strip below and a work area above. It tells taps, scrolls and drags
/// apart, moves a ghost of the dragged card and opens the card popup; the page says what a drop does.
class CardStripPage : public Layer {
public:
    CardStrip& strip() const { return *strip_; }
    /// Rebuilds the page from the player's cards. Also runs when the filters change.
    virtual void refreshCardArray() = 0;
    void scrollByArrows(float distance);

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    /// Puts the area's cards away as well.
    void onExit() override;

protected:
    static constexpr float kSin20Degrees = 0.3420201f;

    struct StripRules {
        std::string emptyText{};
        /// Without this, a touch that begins on a card of the area is a tap however far it moves.
        bool dragsFromArea = true;
        /// The sine of the steepest stroke that scrolls instead of dragging.
        float scrollSteepness = kSin20Degrees;
        CardStrip::CountStyle countStyle = CardStrip::CountStyle::Badge;
    };

    /// Adds the strip and starts listening to touches and to the filters.
    void buildStrip(const StripRules& rules);
    /// Stands a card on the page with its full face and no copy count.
    void showInArea(card& shown, Point at, float scale, Ordinal z = 0);

    /// The cards of the work area, in the order in which a touch tries them.
    virtual CardList areaCards() const = 0;
    /// A card of the strip was dropped on the area. The strip already shows its full count again.
    virtual void onDroppedOnArea(card& dropped, Point at) = 0;
    /// Whether this card of the area may be dragged.
    virtual bool liftFromArea(card& /*lifted*/) { return true; }
    /// A card of the area was dragged down to the strip, or else let go where it stays.
    virtual void onDroppedOnStrip(card& /*dropped*/) {}
    virtual void onLeftInArea(card& /*dropped*/) {}
    virtual bool allowsDrags() const { return true; }
    virtual bool allowsCardDetail() const { return true; }

private:
    enum class Motion { Tap, Scroll, Drag, Idle };

    struct Gesture {
        int touchId = 0;
        bool fromStrip = false;
        Motion motion = Motion::Tap;
        Weak<card> ghost{};
    };

    bool isTracking(const Touch& touch) const { return gesture_ && gesture_->touchId == touch.id; }
    card* areaCardAt(Point world) const;
    bool startScroll(const Touch& touch);
    bool startDrag(Point at);
    void drop(card& dropped, const Touch& touch);
    void endGesture();
    void RefreshCallback();

    StripRules rules_;
    CardStrip* strip_ = nullptr;
    std::optional<Gesture> gesture_;
    bool scrolledByArrows_ = false;
};

}  // namespace kvor
