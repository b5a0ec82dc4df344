/*
 * Refills hands, chooses cards for a side that plays by itself, and puts chosen cards on the
 * field. randEnemyCard takes the recorded card in a replay and otherwise asks getCardByRule, while
 * a player's own choice arrives through menuSelect1Callback. Both ways end in playCard, which
 * stamps the round on the card and leaves it in playedCard for the turn to fire. Chance comes from
 * pickAtRandom, apart from the numbers that rounds record.
 */
#include "battle/UIFight.h"
#include "battle/setup/Dealer.h"
#include "cards/card.h"
#include "core/platform/GameStepManager.h"
#include "core/player/UserInfo.h"
#include "home/tutorial/BeginnersGuide.h"

namespace kvor {
namespace {

constexpr std::size_t kCardsConsidered = 3;
/// Until this round has passed the computer keeps its tactics, while it has anything else.
constexpr int kLastOpeningRound = 8;
constexpr int kHighestBasicSet = 9;

constexpr int kFunnelSecondCardHint = 18;
constexpr int kFunnelBombOffered = 19;
constexpr int kFirstArea = 1;
constexpr float kFirstAreaIdleSeconds = 1;
constexpr float kIdleSeconds = 10;

int setRank(const card& ranked) {
    // Lifts the basic sets above their plain number: 3 becomes 13 and 9 becomes 19, while 12 stays
    // 12.
    return ranked.set > kHighestBasicSet ? ranked.set : ranked.set + kHighestBasicSet + 1;
}

/// Whether another card of the list has the same measure as this one.
bool isTied(const card* best, const CardList& cards, auto measure) {
    // Compares pointers first, because the same card can be drawn more than once and must not tie
    // with itself.
    return std::ranges::any_of(cards,
                               [&](const card* each) { return each != best && measure(*each) == measure(*best); });
}

CardList computersCandidates(const CardBattle& deck) {
    if (game().getRound() <= kLastOpeningRound) {
        // With only tactics left, even an early round falls through to the whole deck.
        if (CardList lasting = deck.getMoreCardByTypeSet({CardType::Unit, CardType::Fort}); !lasting.empty())
            return lasting;
    }
    return deck.cardsWithoutLeader();
}

void guideThroughChoice() {
    if (!BeginnersGuide::wasShown(GuideStep::SecondCardHint)) {
        BeginnersGuide::ShowGuide(GuideStep::SecondCardHint);
        GameStepManager::getInstance()->Send(kFunnelSecondCardHint);
    } else if (game().guideIndex == GuideStep::Paratroopers) {
        BeginnersGuide::ShowGuide(GuideStep::PlayBomb);
        GameStepManager::getInstance()->Send(kFunnelBombOffered);
    } else {
        BeginnersGuide::ShowGuide(GuideStep::KeepPlaying);
    }
}

}  // namespace

// Serves the player's own side as well when its key is `me`. Null means that nothing was played:
// the battle is waiting for the opponent, there are no candidates, or the recorded card is not
// found. A replayed round without a record is chosen like a normal one.
card* UserInfo::randEnemyCard() {
    const GlobalData& state = game();
    if (state.battleMode == BattleMode::PvpWaiting)
        return nullptr;
    card* chosen = nullptr;
    if (const auto record = state.videoRounds.find(state.getRound());
        state.battleMode == BattleMode::Replay && record != state.videoRounds.end()) {
        chosen = unplayedCard(record->second.newCardId);
    } else {
        // The hand has to be filled first, since it is the list of candidates.
        if (key == me)
            userActive2Choose();
        const CardList candidates = key == me ? CardList(handZone.handCards.begin(), handZone.handCards.end())
                                              : computersCandidates(deckZone);
        const bool inOrder = state.battleKind == BattleKind::PlatformChallenge && !candidates.empty();
        chosen = inOrder ? candidates.front() : getCardByRule(candidates);
    }
    if (chosen)
        playCard(*chosen);
    return chosen;
}

card* UserInfo::getCardByRule(const CardList& candidates) {
    if (candidates.empty())
        return nullptr;
    CardList drawn(std::min(candidates.size(), kCardsConsidered));
    // Draws with repetition, so three draws may hold fewer than three different cards.
    std::ranges::generate(drawn, [&] { return pickAtRandom(candidates); });

    card* best = drawn.front();
    for (card* each : drawn) {
        // Stops changing once a basic set leads. Draws from sets 12, 4 and 15 rank 12, 14 and 15:
        // the 4 replaces the 12, and the 15 is then passed over.
        if (best->set > kHighestBasicSet && setRank(*each) > best->set)
            best = each;
    }
    if (!isTied(best, drawn, setRank))
        return best;
    best = std::ranges::max(drawn, {}, &card::quality);
    // A tie in quality too is settled among the whole list, not just the cards drawn.
    return isTied(best, drawn, std::mem_fn(&card::quality)) ? pickAtRandom(candidates) : best;
}

card* UserInfo::unplayedCard(int cardId) const {
    if (const auto held =
            std::ranges::find(handZone.handCards, cardId, [](const card* each) { return each->cardId; });
        held != handZone.handCards.end())
        return *held;
    card* dealt = deckZone.getCardByID(cardId);
    // The leader remains in the deck zone during a battle, so it has to be ruled out here.
    return dealt && !dealt->isLeader() ? dealt : nullptr;
}

void UserInfo::playCard(card& played) {
    played.playedRound = game().getRound();
    fieldZone.add(&played);
    // The card may come from the deck or from the hand, so both are told to drop it.
    deckZone.removeCard(&played);
    eraseCard(handZone.handCards, &played);
    if (key == me)
        fieldZone.Show();
    else
        fieldZone.ShowEnemy();
    played.updatePKCooldown();

    // A node has one parent at a time, so it leaves the old one before joining the layer.
    played.removeFromParent();
    if (Node* layer = findScreen(ScreenKey::BattleCards))
        layer->addChild(&played);
    if (auto* battle = findScreen<UIFight>())
        battle->playedCard = &played;
}

// Deals up to three cards in hand. False means that hand and deck are both used up; a short hand
// still counts as success.
bool UserInfo::userActive2Choose() {
    while (std::ssize(handZone.handCards) < kHandSize) {
        const CardList deck = deckZone.cardsWithoutLeader();
        if (deck.empty())
            break;
        // The tutorial relies on the team's order.
        card* dealt = game().shownGuideStep > 0 ? deck.front() : pickAtRandom(deck);
        handZone.add(dealt);
        deckZone.removeCard(dealt);
    }
    return !handZone.handCards.empty();
}

bool UserInfo::menuChoose3Callback() {
    if (!userActive2Choose())
        return false;
    const GlobalData& state = game();
    if (state.battleMode == BattleMode::PvpRound || state.battleMode == BattleMode::PvpWaiting)
        onMessage(Notification::PvpChooseCardTime);
    handZone.Show();

    auto* battle = findScreen<UIFight>();
    if (state.shownGuideStep == GuideStep::KeepPlaying) {
        guideThroughChoice();
    } else if (state.shownGuideStep == GuideStep::None && battle) {
        // Scaled so that the wait stays the same in real time: at double speed, 10 seconds become
        // 20.
        const float patience = state.currentArea == kFirstArea ? kFirstAreaIdleSeconds : kIdleSeconds;
        battle->runAction(
            act::callAfter(patience * director().timeScale(), {this, &UserInfo::onMoveCardAfter15Seconds}),
            UIFight::kIdleHintAction);
    }
    return true;
}

card* UserInfo::menuSelect1Callback(card* chosen) {
    playCard(*chosen);
    return chosen;
}

// Runs after the delay set in menuChoose3Callback, 1 or 10 seconds.
void UserInfo::onMoveCardAfter15Seconds() {
    BeginnersGuide::ShowGuide(GuideStep::IdleReminder);
}

}  // namespace kvor
