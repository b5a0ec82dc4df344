#pragma once

#include <vector>

// What upgrades, sales, compositions and copies do to the player's cards, whether or not their page is open.

namespace kvor {

class card;
class UserInfo;

/// An upgrade as the server has made it.
struct CardUpgrade {
    std::vector<int> gained;
    std::vector<int> consumed;
    int money = 0;  ///< What the player has left.
};

/// Gives the player a new card and enters it in the handbook. Null when the card table lacks the id.
card* gainCard(UserInfo& player, int cardId);

/// The new cards join the first team that lost one. Uploads the teams.
void applyUpgrade(UserInfo& player, const CardUpgrade& upgrade);

/// Takes away every card that is chosen for sale.
void removeSoldCards(UserInfo& player);

}  // namespace kvor
