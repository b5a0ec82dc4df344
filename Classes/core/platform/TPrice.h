#pragma once

#include <span>
#include <string>

namespace kvor {

/// One entry of a store's price list.
struct TPrice {
    std::string productId;  ///< Its last character is the digit of the recharge item.
    float price = 0;        ///< In the real currency.
    int amount = 0;         ///< The game money that it buys.
};

/// The first entry for the recharge item, or an empty one.
inline TPrice findPrice(std::span<const TPrice> prices, int item) {
    for (const TPrice& entry : prices) {
        if (!entry.productId.empty() && entry.productId.back() == '0' + item)
            return entry;
    }
    return {};
}

}  // namespace kvor
