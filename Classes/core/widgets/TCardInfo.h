#pragma once

#include <string>
#include <vector>

namespace kvor {

struct xmlCard;

/// What a card face and the handbook need of one card definition.
struct TCardInfo {
    static TCardInfo from(const xmlCard& record, bool owned);

    bool owned = false;
    int cardId = 0;
    int kind = 0;
    int country = 0;
    int attack = 0;
    int hp = 0;
    int countdown = 0;
    int set = 0;  ///< How the card is obtained; 0 keeps it out of the handbook.
    int quality = 0;
    int upgradedCardId = 0;
    std::string image;
    std::string name;
    std::string attackType;
    std::vector<std::string> skillIcons;
};

/// The handbook's order: by kind, then quality, then id.
bool operator<(const TCardInfo& a, const TCardInfo& b);

}  // namespace kvor
