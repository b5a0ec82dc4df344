#pragma once

#include "collection/strip/CardStripPage.h"
#include "engine/animation/Armature.h"

namespace kvor {

class TopBarInfo;

/// Base of the upgrade and copy pages: the chosen card on the left, a grey preview of what it yields on the
/// right, and the price and a button between them. The slots hold cards of their own, never the player's.
class TwoSlotPage : public CardStripPage {
protected:
    struct TableArt {
        const char* slot;
        const char* title;
        const char* button;
    };

    /// Needs the own player.
    void buildTable(const TableArt& art, MenuCallback onButton);
    /// A `resultId` of 0 leaves the right slot empty.
    void fillSlots(int sourceId, int resultId);
    /// While busy, neither the button nor a drag can change what the awaited reply is about.
    void setBusy(bool busy);
    /// Animates both slots, moves the colour from the source to the result and calls `onTransformed`.
    void playTransformation();
    virtual void onTransformed() = 0;

    TopBarInfo* topBar_ = nullptr;
    Sprite* pricePanel_ = nullptr;
    MenuItem* button_ = nullptr;
    Weak<card> source_;
    Weak<card> preview_;

private:
    CardList areaCards() const override;
    bool allowsDrags() const override;

    card* showInSlot(int cardId, Point slot);
    void RemoveArmature(Armature* armature, MovementEventType event, const std::string& movement);
    void EndAnimationCallback();
};

}  // namespace kvor
