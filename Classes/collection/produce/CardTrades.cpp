/*
 * Carries out on the player's cards what has been settled elsewhere: adds gained cards, takes away
 * consumed or sold ones, and keeps teams, money and handbook in step.
 */
#include "collection/produce/CardTrades.h"

#include "cards/CardStars.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "server/Service.h"

namespace kvor {
namespace {

// The reference keeps the card alive between the two calls, when the player's lists may have let
// go of it.
void discard(UserInfo& player, const Ref<card>& lost) {
    player.removeCard(lost);
    lost->removeFromParent();
}

}  // namespace

card* gainCard(UserInfo& player, int cardId) {
    if (!player.initWithID(cardId))
        return nullptr;
    // The card just made is the last of the owned ones.
    card* gained = player.ownedCards.cards.back();
    if (gained->getCardQuality() >= kRareQuality)
        ++game().newCardCount;
    std::vector<int>& collected = game().collectedCardIds;
    if (game().collectedCardIdsLoaded && std::ranges::find(collected, cardId) == collected.end())
        collected.push_back(cardId);
    return gained;
}

void applyUpgrade(UserInfo& player, const CardUpgrade& upgrade) {
    auto& teams = player.teamZones;
    auto heir = teams.end();
    for (const int id : upgrade.consumed) {
        if (card* consumed = player.getCardByCardID(id)) {
            // Searches only the teams before the present heir and returns that heir when none
            // matches. If cards from team 3 and then team 1 are consumed, the heir ends as team 1.
            // The search must come before the discard.
            heir = std::find_if(teams.begin(), heir,
                                [consumed](const CardBattle& team) { return team.indexOf(*consumed) >= 0; });
            discard(player, consumed);
        }
    }
    for (const int id : upgrade.gained) {
        if (card* gained = gainCard(player, id); gained && heir != teams.end()) {
            heir->add(gained);
            eraseCard(player.benchZone.cards, gained);
        }
    }
    player.setMoney(upgrade.money);
    service().CardGroupAdd();
}

void removeSoldCards(UserInfo& player) {
    // The list is emptied first, so that discarding cannot change the one being walked.
    for (const Ref<card>& sold : std::exchange(player.cardToSell.cards, {}))
        discard(player, sold);
}

}  // namespace kvor
