/*
 * Looks up draw pools and shop goods in the shared game data, works out their prices and remaining
 * chances, and builds the nodes that show a price. The lookups hand out pointers into that data
 * rather than copies, so a change made through them is seen by its other users. PriceTag places
 * its icon by the width of the number, which is why a new price has to move it.
 */
#include "collection/market/Prices.h"

#include "core/GlobalData.h"

namespace kvor {
namespace {

constexpr std::time_t kSecondsPerMinute = 60;

/// Both are measured from the middle of the button.
constexpr float kPriceShift = -20;
constexpr float kIconGap = 10;

constexpr float kOfferFontSize = 24;
constexpr float kOfferLineStep = 25;
constexpr float kOfferIconScale = 0.7f;

}  // namespace

const char* currencyIcon(Payment payment) {
    return payment == Payment::Gold ? kGoldIcon : kMoneyIcon;
}

TDrawCard* findPool(int pool) {
    auto& pools = game().drawCards;
    // Pool 1 is element 0; with three pools, both 0 and 4 give null.
    return pool >= 1 && pool <= std::ssize(pools) ? &pools[pool - 1] : nullptr;
}

TShopping* findGoods(Goods goods) {
    auto& offered = game().shoppingGoods;
    const auto found = std::ranges::find(offered, goods, &TShopping::goodsId);
    return found == offered.end() ? nullptr : &*found;
}

int drawPrice(const TDrawCard& pool, Payment payment, bool combo) {
    if (payment == Payment::Gold)
        return combo ? pool.goldComboPrice : pool.goldPrice;
    return combo ? pool.moneyComboPrice : pool.moneyPrice;
}

// Zero or negative once the wait is over: an interval of 10 minutes gives 200 after 400 seconds
// and -100 after 700.
std::time_t secondsUntilFreeDraw(const TDrawCard& pool) {
    const std::time_t waited = now() + kServerClockOffset - pool.lastFreeTime;
    return pool.freeInterval * kSecondsPerMinute - waited;
}

bool hasFreeDraw(const TDrawCard& pool) {
    return pool.freeUsed < pool.freePerDay && secondsUntilFreeDraw(pool) <= 0;
}

int goodsPrice(const TShopping& goods, Payment payment) {
    return payment == Payment::Gold ? goods.goldPrice : goods.moneyPrice;
}

int purchasesLeft(const TShopping& goods) {
    return std::max(goods.dailyLimit - goods.boughtToday, 0);
}

Ref<Node> makeOfferInfo(const std::string& above, int price, Payment payment, const std::string& below) {
    auto info = Node::create();
    info->add(Label::create(above, kOfferFontSize), {.at = {0, kOfferLineStep}});
    // Right and left anchors make the price and its icon meet at the node's origin, whatever the
    // number's length.
    info->add(Label::create(std::to_string(price), kOfferFontSize), {.anchor = Anchor::Right});
    info->add(Sprite::create(currencyIcon(payment)), {.anchor = Anchor::Left, .scale = kOfferIconScale});
    info->add(Label::create(below, kOfferFontSize), {.at = {0, -kOfferLineStep}});
    return info;
}

PriceTag PriceTag::addTo(Node& button, int price, const char* icon, float fontSize) {
    const Point centre = button.contentSize().centre();
    Label* label =
        button.add(Label::create(std::to_string(price), fontSize), {.at = centre + Point{kPriceShift, 0}, .z = 1});
    return {label,
            button.add(Sprite::create(icon), {.at = centre + Point{label->width() / 2 + kIconGap, 0}, .z = 1})};
}

void PriceTag::setPrice(int price) const {
    const Point centre = label->parent()->contentSize().centre();
    // The text must change first, because the icon's position is taken from the new width. Any
    // shift given to the icon after addTo is lost here.
    label->setText(std::to_string(price));
    label->setPositionX(centre.x + kPriceShift);
    icon->setPositionX(centre.x + label->width() / 2 + kIconGap);
}

}  // namespace kvor
