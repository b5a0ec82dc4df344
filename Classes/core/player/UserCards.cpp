/*
 * Keeps the zones of a player's cards in step: a new card enters both the owned cards and the
 * bench, teams take cards from the owned ones, and a removed card leaves every zone. The rest
 * serves battles, by fielding the tutorial's opponent and by clearing what a fight left on the
 * current team.
 */
#include "battle/UIFight.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"

namespace kvor {

namespace {

constexpr int kTutorialEnemies[] = {29901, 29901, 29902, 29902};

}  // namespace

// Out-of-range numbers fall back to the nearest slot: 12 gives slot 9 and -1 gives slot 0.
CardBattle& UserInfo::currentTeam() {
    // The number comes from the server.
    return teamZones[static_cast<std::size_t>(std::clamp(game().curTeam, 0, kTeamSlots - 1))];
}

bool UserInfo::initWithID(int cardId) {
    // Id 0 is refused before card::create is asked, and a failed creation leaves both zones
    // untouched.
    const Ref<card> added = cardId == 0 ? nullptr : card::create(cardId, key);
    if (!added)
        return false;
    ownedCards.add(added);
    benchZone.add(added);
    added->setCardVisible(false);
    return true;
}

// Unlike removeCard, this neither hides the copies nor takes them out of the teams and other
// zones.
void UserInfo::removeWithID(int cardId) {
    for (CardOriginal* zone : {&ownedCards, &benchZone})
        std::erase_if(zone->cards, [cardId](const card* each) { return each->cardId == cardId; });
}

void UserInfo::removeCard(card* removed) {
    if (!removed)
        return;
    removed->setCardVisible(false);
    for (CardArray* cards : {&ownedCards.cards, &benchZone.cards, &cardToSell.cards})
        eraseCard(*cards, removed);
    for (CardBattle& team : teamZones)
        team.removeCard(removed);
    filteredOut.removeCard(removed);
    fieldZone.removeCard(removed);
    deckZone.removeCard(removed);
}

card* UserInfo::getCardByCardID(int cardId) const {
    const auto found = std::ranges::find(ownedCards.cards, cardId, &card::cardId);
    return found == ownedCards.cards.end() ? nullptr : found->get();
}

int UserInfo::numOfCardInHand(CardType type) const {
    return static_cast<int>(std::ranges::count(benchZone.cards, type, &card::cardType));
}

void UserInfo::putCardsFromHandsToTeam(const std::vector<int>& cardIds, int team) {
    if (team < 0 || team >= kTeamSlots)
        return;
    // A working copy of the owned list, from which each placed card is struck so that no copy is
    // placed twice. With one owned copy of 5, the ids {5, 5} place it once and skip the second.
    // The team is not emptied first, so the cards join those already there.
    CardList unplaced(ownedCards.cards.begin(), ownedCards.cards.end());
    for (const int id : cardIds) {
        const auto copy = std::ranges::find(unplaced, id, &card::cardId);
        if (copy == unplaced.end())
            continue;
        teamZones[static_cast<std::size_t>(team)].add(*copy);
        unplaced.erase(copy);
    }
}

void UserInfo::testInit() {
    benchZone.Show();
    currentTeam().Show();
}

// Each table entry becomes a card of its own, so the repeated ids give separate copies. An id that
// cannot be created is skipped, and the returned list is then shorter than four.
CardList UserInfo::randEnemyFiveCard() {
    CardList fielded;
    for (const int id : kTutorialEnemies) {
        const Ref<card> enemy = card::create(id, he);
        if (!enemy)
            continue;
        enemy->playedRound = game().getRound();
        fieldZone.add(enemy);
        fieldZone.ShowEnemy();
        if (auto* battle = findScreen<UIFight>())
            battle->playedCard = enemy;
        enemy->setCardVisible(true);
        GlobalData::addChildToLayer(enemy, findScreen(ScreenKey::BattleCards));
        fielded.push_back(enemy);
    }
    return fielded;
}

void UserInfo::refreshCard() {
    for (card* member : currentTeam().getAllCard()) {
        member->clearState();
        member->shownDead = false;
        member->deathRecorded = false;
    }
}

void UserInfo::removeEnvironmentSkill() {
    UserInfo* player = ownPlayer();
    if (!player)
        return;
    // Played cards have left the deck, but the team still holds them all.
    for (card* member : player->currentTeam().getAllCard())
        std::erase_if(member->skills, [](const Skill* skill) { return skill->environmentSkill; });
}

}  // namespace kvor
