#pragma once

#include <vector>

#include "core/widgets/ModalLayer.h"

namespace engine {
class LayoutButton;
class ScrollView;
class TouchGroup;
}  // namespace engine

namespace kvor {

class card;

/// The popup that tells everything about one card. It holds a local battle while it is open, and a tap closes it.
class CardDetail : public ModalLayer {
public:
    /// Null when the card table lacks the id or the layout cannot be read.
    static Ref<CardDetail> create(int cardId);
    /// Over a battle it also lists the card's lingering effects.
    static Ref<CardDetail> create(card* live);
    /// Adds the popup to the running scene and lets it grow from a point of the window.
    static void open(int cardId, Point from);
    static void open(card* live, Point from);

    CardDetail();
    bool init(int cardId, const card* live);

    void AppearFromPoint(Point point);
    /// Always a fresh card, never the caller's.
    card* shownCard() const { return shown_; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void onExit() override;

private:
    static void present(CardDetail* popup, Point from);

    bool loadLayout();
    void coverBattle(const card* live);
    void buildLevelButtons(int cardId);
    void showCard(card& fresh);
    void slideInfoIn();
    void onBtnSwitchLevel(MenuItem* pressed);
    void focus(LayoutButton& button);
    void onBtnLookCard(MenuItem* link);
    void onControlReleased() override;
    void onBackgroundTapped(const Touch& touch) override;

    card* shown_ = nullptr;
    Node* root_ = nullptr;
    TouchGroup* widgets_ = nullptr;
    ScrollView* infoPanel_ = nullptr;
    ScrollView* effectsPanel_ = nullptr;
    LayoutButton* focusedLevel_ = nullptr;
    std::vector<int> upgradeLine_;
    float shift_ = 0;  ///< Makes room for the effects panel.
    bool scrolled_ = false;
};

}  // namespace kvor
