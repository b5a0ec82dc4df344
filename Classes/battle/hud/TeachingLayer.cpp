/*
 * Shows the lesson text stored for a leader's card id in a box along the bottom of the window; a
 * tap removes it, resumes the battle and opens the card choice.
 */
#include "battle/hud/TeachingLayer.h"

#include "battle/hud/BattlePause.h"
#include "battle/hud/UIFightDisplay.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr Point kLessonAt{440, 180};
constexpr float kLessonMargins = 600;
constexpr float kLessonFontSize = 24;

}  // namespace

Ref<TeachingLayer> TeachingLayer::createWithLeader(int cardId) {
    return make<TeachingLayer>(cardId);
}

TeachingLayer::TeachingLayer(int cardId) : ModalLayer(TouchPriority::PopupMenu) {
    const XmlTeaching* teaching = game().teachingTable.find(cardId);
    // The layer stays open without a box, because the tap that resumes the battle has to reach it.
    if (!teaching)
        return;
    const float width = winSize().width;
    NineSlice* box = add(NineSlice::create("YD011.png"), {.anchor = Anchor::BottomLeft});
    box->setContentSize({width, box->height()});
    box->add(Sprite::create("YD010.png"), {.anchor = Anchor::BottomLeft});
    // The text wraps at the window's width less 600, which is 400 in a window 1000 wide.
    box->add(Label::create(teaching->Des, kLessonFontSize, {{width - kLessonMargins, 0}, Align::Left}),
             {.at = kLessonAt, .anchor = Anchor::TopLeft});
}

void TeachingLayer::onBackgroundTapped(const Touch& /*touch*/) {
    close();
    resumeBattle();
    UIFightDisplay::ShowChooseCard();
}

}  // namespace kvor
