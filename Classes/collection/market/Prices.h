#pragma once

#include "core/Engine.h"
#include "core/records/MarketRecords.h"
#include "core/widgets/Buttons.h"

// What the market's offers cost, and how a price is shown.

namespace kvor {

inline constexpr auto kGoldIcon = "artresource/UI/1a008.png";
inline constexpr auto kMoneyIcon = "artresource/UI/1a009.png";
inline constexpr auto kFragmentIcon = "artresource/UI/1a015.png";

inline constexpr ButtonArt kBuyButton{"5a006_a.png", "5a006_b.png"};
inline constexpr Size kPriceButtonSize{187, 54};

/// Follows a number of draws or purchases.
inline constexpr int kTimesText = 30040;

const char* currencyIcon(Payment payment);

/// Pools count from 1. Both give null for what the server does not offer.
TDrawCard* findPool(int pool);
TShopping* findGoods(Goods goods);

/// Negative when the pool is not sold for this currency.
int drawPrice(const TDrawCard& pool, Payment payment, bool combo);
std::time_t secondsUntilFreeDraw(const TDrawCard& pool);
bool hasFreeDraw(const TDrawCard& pool);

int goodsPrice(const TShopping& goods, Payment payment);
/// Of goods that have a daily limit.
int purchasesLeft(const TShopping& goods);

/// The content of a box that asks before a purchase: the price between two lines of text.
Ref<Node> makeOfferInfo(const std::string& above, int price, Payment payment, const std::string& below);

/// The price on a button, and the picture of its currency. The button owns both.
struct PriceTag {
    static PriceTag addTo(Node& button, int price, const char* icon, float fontSize);

    void setPrice(int price) const;

    Label* label = nullptr;
    Sprite* icon = nullptr;
};

}  // namespace kvor
