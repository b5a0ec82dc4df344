/*
 * Builds a popup that offers a single or a combined draw with the price of each, over a dimmed
 * scene. InitData must run before the dialog takes touches, since it creates the content layer and
 * the background that the touch test measures. Button presses go to the opener's callback, which
 * can tell them apart by tag, while a touch outside the background closes the dialog without that
 * callback.
 */
#include "collection/market/Choose10Combo.h"

#include "collection/market/Prices.h"
#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr int kDiscountText = 30306;

struct Offer {
    Choose10Combo::Choice choice;
    const char* picture;
    int captionText;
    float fromCentre;
};

constexpr Offer kOffers[]{
    {Choose10Combo::OneDraw, "5e001_a.png", 30304, -120},
    {Choose10Combo::MultiDraw, "5e001_b.png", 30305, 120},
};
constexpr ButtonArt kOfferButton{"5e003_a.png", "5e003_b.png"};

constexpr int kDimming = 100;
constexpr int kPoolWithPromise = 3;
constexpr float kCaptionSize = 26;
constexpr float kPriceSize = 30;

}  // namespace

Ref<Choose10Combo> Choose10Combo::create() {
    return make<Choose10Combo>();
}

Choose10Combo::Choose10Combo() : ModalLayer(TouchPriority::Popup) {}

void Choose10Combo::InitData(int pool, Payment payment, const MenuCallback& onButton) {
    GlobalData::LoadResources(eResources::Purchase);
    dim(kDimming);
    content_ = add(Layer::create(), {.z = 1});
    background_ = content_->add(NineSlice::create("5e004.png", {20, 50, 450, 20}, {500, 350}),
                                {.at = winSize().at(0.5f, 0.55f)});
    if (pool == kPoolWithPromise)
        content_->add(Sprite::create("5e002_5.png"), {.at = winSize().centre() + Point{170, 150}, .z = 2});
    buildButtons(onButton);
    // A pool that is not found leaves the buttons in place without prices under them.
    if (const TDrawCard* prices = findPool(pool))
        buildPrices(*prices, payment);
    bounceIn(*content_, 0.001f);
}

void Choose10Combo::buildButtons(const MenuCallback& onButton) {
    Menu* menu = addMenu(*content_, {.z = 3});
    for (const Offer& offer : kOffers) {
        content_->add(Sprite::create(offer.picture), {.at = winSize().at(0.5f, 0.6f) + Point{offer.fromCentre, 9}});
        menu->add(makeButton(kOfferButton, {text(offer.captionText), kCaptionSize}, onButton),
                  {.at = winSize().at(0.5f, 0.45f) + Point{offer.fromCentre, -9}, .tag = offer.choice});
    }
    menu->add(makeButton(kCloseButton, onButton), {.at = winSize().centre() + Point{224, 184}, .tag = Close});
}

// Each price starts left of its offer's centre, at -140 against -120 for the first, because the
// currency icon follows on its right. For gold the second price moves from 100 to 60, which makes
// room for the discount text behind its icon.
void Choose10Combo::buildPrices(const TDrawCard& pool, Payment payment) {
    const bool discounted = payment == Payment::Gold;
    addPrice(drawPrice(pool, payment, false), payment, -140);
    const Node* icon = addPrice(drawPrice(pool, payment, true), payment, discounted ? 60 : 100);
    if (discounted) {
        content_->add(Label::create(text(kDiscountText), kPriceSize),
                      {.at = icon->position() + Point{icon->width() / 2, 0}, .anchor = Anchor::Left});
    }
}

Node* Choose10Combo::addPrice(int price, Payment payment, float fromCentre) {
    const Point at = winSize().at(0.5f, 0.45f) + Point{fromCentre, -70};
    const Label* label = content_->add(Label::create(std::to_string(price), kPriceSize), {.at = at});
    // Placed by the label's real width: a label 60 wide puts the icon 50 to the right of the
    // price's position.
    return content_->add(Sprite::create(currencyIcon(payment)), {.at = at + Point{label->width() / 2 + 20, 0}});
}

bool Choose10Combo::ccTouchBegan(const Touch& touch) {
    ModalLayer::ccTouchBegan(touch);
    // Measured at full size, so that a second tap during the opening bounce does not close the dialog.
    if (!isTouchOnControl() && !background_->boundingBox().contains(touch.location))
        close();
    // Claims the touch wherever it lands, so that it does not reach what lies below the dialog.
    return true;
}

void Choose10Combo::onExit() {
    // Balances the LoadResources call in InitData.
    GlobalData::RemoveResources(eResources::Purchase);
    ModalLayer::onExit();
}

}  // namespace kvor
