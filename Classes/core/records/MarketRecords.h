#pragma once

#include <ctime>

namespace kvor {

enum class MarketPage { Draws = 0, CardShop = 1, ItemShop = 2, Recharge = 3 };

enum class Payment { Gold = 1, Money = 2 };

/// What the reply to the purchase or copy under way has to carry on with.
enum class CardActionContext { None = 0, ArenaPurchase = 1, Upgrade = 2 };

/// A pool of the card draw.
struct TDrawCard {
    static constexpr int kUnlimited = 10000;

    int goldPrice = 0;
    int moneyPrice = 0;  ///< Negative when the pool has no draw for money.
    int goldComboPrice = 0;
    int moneyComboPrice = 0;
    bool noComboYet = false;
    int freeInterval = 0;          ///< Minutes.
    std::time_t lastFreeTime = 0;  ///< On the server's clock.
    int freePerDay = 0;
    int freeUsed = 0;
};

struct TPickCard {
    int cardId = 0;
    bool isNew = false;
};

enum class Goods { CardCapacity = 1, PkPoints = 2, Energy = 3, Money = 4 };

/// An offer of the item shop. Its prices rise with each purchase and fall back at midnight.
struct TShopping {
    Goods goodsId = Goods::CardCapacity;
    int baseGoldPrice = 0;
    int baseMoneyPrice = 0;
    int goldPrice = 0;
    int moneyPrice = 0;  ///< Below 1 when not for sale for money.
    int dailyLimit = 0;  ///< 0 or less is no limit.
    int boughtToday = 0;
    int amount = 0;
};

/// An item of the recharge dialog.
struct TCharge {
    static constexpr int kMonthlyCard = 1;

    int chargeKind = 0;
    int goldAmount = 0;
    int bonusGold = 0;  ///< Part of `goldAmount`.
    float price = 0;
    bool extraFlag = false;
    bool firstDouble = false;
};

/// The player's fragments of one card.
struct TCompose {
    int cardId = 0;
    int fragments = 0;
};

/// The price of a further team.
struct TBuyTeam {
    int team = 0;
    int goldPrice = 0;
    int moneyPrice = 0;
};

}  // namespace kvor
