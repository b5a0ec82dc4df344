/*
 * Edits the signed-in player's current team in place. The spare cards are worked out afresh as the
 * owned cards outside the team, in the owned order, so a change to that order reaches the strip
 * when they are next collected. The other methods use the own player without a check, which is why
 * init fails when there is none.
 */
#include "collection/team/UICardManage.h"

#include "cards/card.h"
#include "core/player/UserInfo.h"

namespace kvor {

Ref<UICardManage> UICardManage::create() {
    return makeInitialised<UICardManage>();
}

bool UICardManage::init() {
    if (!ownPlayer())
        return false;
    buildEditor();
    return true;
}

CardList UICardManage::teamCards() const {
    return ownPlayer()->currentTeam().getAllCard();
}

CardList UICardManage::collectSpareCards() {
    UserInfo& player = *ownPlayer();
    CardArray& bench = player.benchZone.cards;
    bench = player.ownedCards.cards;
    for (const card* member : teamCards())
        eraseCard(bench, member);
    return {bench.begin(), bench.end()};
}

void UICardManage::joinTeam(card& joining) {
    ownPlayer()->currentTeam().add(&joining);
    // Otherwise it could be sold and fight on.
    eraseCard(ownPlayer()->cardToSell.cards, &joining);
}

void UICardManage::leaveTeam(card& leaving) {
    ownPlayer()->currentTeam().removeCard(&leaving);
    ownPlayer()->filteredOut.CardIsNeedScreening(&leaving);
}

void UICardManage::exchange(card& joining, card& leaving) {
    // The leaving card goes first, so a full team has room for the joining one.
    leaveTeam(leaving);
    joinTeam(joining);
    CardArray& owned = ownPlayer()->ownedCards.cards;
    // Owned A B C D with D in the team lists A B C as spare. When B replaces D, the owned order
    // becomes A D C B and the spare list A D C.
    const auto first = std::ranges::find(owned, &joining, &Ref<card>::get);
    const auto second = std::ranges::find(owned, &leaving, &Ref<card>::get);
    if (first != owned.end() && second != owned.end())
        std::iter_swap(first, second);
}

void UICardManage::bringCopiesForward(card& moved) {
    moveCardsToEnd(ownPlayer()->ownedCards.cards, moved.getCardID());
}

}  // namespace kvor
