/*
 * Shows a popup over a darkened screen with a tilted reward card and buttons that close it or lead
 * to the recharge dialog. init loads the sheet and the layout, wires the buttons by name and
 * places the card relative to the layout, so the layout has to be positioned first. onExit gives
 * the sheet back, and a background tap that lands on the card opens its details.
 */
#include "home/rewards/CFirstChargeNotice.h"

#include "collection/detail/CardDetail.h"
#include "collection/market/UIMarketPay.h"
#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/widgets/CCard.h"
#include "engine/animation/Armature.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LayoutButton.h"
#include "engine/widgets/TouchGroup.h"

namespace kvor {
namespace {

constexpr int kDimming = 200;
constexpr int kGroupTag = 10003;
constexpr float kLayoutRise = 27;
constexpr const char* kRewardKey = "recharge1";
constexpr Point kCardPosition{755, 320};
constexpr float kCardScale = 0.515f;
constexpr float kCardTilt = 10;

}  // namespace

Ref<CFirstChargeNotice> CFirstChargeNotice::create() {
    return makeInitialised<CFirstChargeNotice>();
}

CFirstChargeNotice::CFirstChargeNotice() : ModalLayer(TouchPriority::Popup) {}

bool CFirstChargeNotice::init() {
    GlobalData::LoadResources(eResources::Announcements);
    const Point centre = winSize().centre();
    setAnchor(Anchor::BottomLeft);
    // The popup's origin lies at the middle of the screen, so children subtract centre to get back
    // to screen coordinates.
    setPosition(centre);
    // The shade is four screens wide and high and starts two screens to the left and below, so it
    // is centred on the popup and reaches well past every edge.
    add(LayerColor::create(Colors::Black, kDimming, winSize() * 4), {.at = -centre * 4});

    const auto layout = Layout::load("UiStudio/UIFirstRechargeScene.json");
    TouchGroup* widgets = layout ? layout->touchGroup(kGroupTag, "UIFirstRechargeScene") : nullptr;
    if (!widgets)
        return false;
    add(layout, {.at = Point{game().edgeOffset, kLayoutRise} - centre, .z = 1});
    widgets->setTouchPriority(TouchPriority::PopupMenu);
    if (auto* button = widgets->widget<LayoutButton>("Button_Close"))
        button->setCallback({this, &CFirstChargeNotice::close});
    if (auto* button = widgets->widget<LayoutButton>("Button_Recharge"))
        button->setCallback({this, &CFirstChargeNotice::onBtnRecharge});

    buildCard(layout->position() + kCardPosition);
    return true;
}

void CFirstChargeNotice::buildCard(Point position) {
    // The card comes from the gain table. If the row or the card is missing, the popup opens
    // without card and shine, and background taps do nothing.
    const Gain* reward = game().gainTable.find(kRewardKey);
    card_ = reward ? add(CCard::createShown(reward->CardID, kCardScale), {.at = position, .z = 1}) : nullptr;
    if (!card_)
        return;
    card_->setRotation(kCardTilt);
    Armature* shine = add(Armature::create("shan"), {.at = position, .scale = 1.5f, .z = 2});
    // Turned by the same angle as the card, so the shine lies square on it.
    shine->setRotation(kCardTilt);
    shine->play();
}

void CFirstChargeNotice::onBtnRecharge() {
    // Leaving frees the sheet that the recharge dialog loads too, so this popup goes first.
    close();
    UIMarketPay::open();
}

void CFirstChargeNotice::onBackgroundTapped(const Touch& touch) {
    if (card_ && card_->containsWorldPoint(touch.location))
        CardDetail::open(card_->info().cardId, touch.location);
}

void CFirstChargeNotice::onEnter() {
    ModalLayer::onEnter();
    bounceIn(*this);
}

void CFirstChargeNotice::onExit() {
    GlobalData::RemoveResources(eResources::Announcements);
    ModalLayer::onExit();
}

}  // namespace kvor
