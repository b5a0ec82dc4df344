/*
 * Runs the league, in which a bought ticket deals a random pool of cards and lasts for a set
 * number of wins or losses. The player builds a deck from the pool, looks for an opponent, and
 * recordLeagueResult then books each match and ends the ticket. Matches and tickets bring badges,
 * which outlive the ticket and are spent in a shop that restocks daily. Everything is kept in the
 * player's League, and the shop requests reach it through todaysShop.
 */
#include "localserver/commands/League.h"

#include <algorithm>
#include <array>

#include "localserver/commands/Commands.h"
#include "localserver/commands/Matches.h"

namespace localserver {
namespace {

constexpr Goods kTicketInGold{.gold = 150};
constexpr Goods kTicketInMoney{.money = 180000};
constexpr int kWinsPerTicket = 7;
constexpr int kLossesPerTicket = 3;
constexpr int kBadgesForTicket = 20;
constexpr int kBadgesForWin = 30;
constexpr int kBadgesForLoss = 10;
constexpr int kPoolLeaders = 2;
constexpr int kPoolOthers = 24;
constexpr std::size_t kLargestDeck = 11;
/// The client fights every match with its current team.
constexpr int kOwnDeckType = 2;

// Each entry puts one card with that many stars on sale, so the length sets the number of cards in
// the shop.
constexpr std::array kShopCardStars = {3, 3, 4, 4, 5};
// Indexed by stars: a three-star card costs 20 badges and a five-star one 250.
constexpr std::array kBadgesByStars = {0, 5, 10, 20, 80, 250};
constexpr int kShopFragments = 50;
constexpr int kBadgesForFragments = 10;
constexpr Goods kShopResetPrice{.gold = 20};
// These numbers go to the client as the first field of a shop entry.
enum GoodsKind { CardGoods = 1, FragmentGoods = 2 };

// The remainder moves December in front of January: 12 % 12 / 3 + 1 is 1, shared with January and
// February, while March gives 2 and November 4.
std::string season(Time now) {
    return toText(LocalTime(now).month % 12 / 3 + 1);
}

std::vector<CardId> baseCards(const Tables& tables) {
    std::vector<CardId> cards = tables.drawableCards(3);
    std::ranges::copy(tables.drawableCards(4), std::back_inserter(cards));
    return cards;
}

/// A single blank stands for no cards.
std::string cardList(const std::vector<CardId>& cards) {
    return cards.empty() ? " " : join('|', cards);
}

Message& replyWithFunds(Request& request) {
    return request.reply().set("gold", request.me().gold).set("money", request.me().money);
}

void replyWithRecord(Request& request) {
    const League& league = request.me().league;
    replyWithFunds(request)
        .set("ticket", league.hasTicket)
        .set("isOpen", 1)
        .set("quarter", season(request.now))
        .set("inGameNum", 2 * request.world.store.matches().size())
        .set("winNum", league.wins)
        .set("loseNum", league.losses)
        .set("isOpenSelfCard", 0)
        .set("curDeckType", kOwnDeckType)
        .set("badge", league.badges)
        .set("cards", cardList(league.pool))
        .set("selectCards", cardList(league.deck));
}

// Shuffling first makes the picks random; the walk then keeps the first 2 leaders and the first 24
// other cards it meets. The pool is smaller if the tables offer fewer.
std::vector<CardId> dealPool(Request& request) {
    auto cards = baseCards(request.tables);
    std::ranges::shuffle(cards, request.world.dice);
    std::vector<CardId> pool;
    int leaders = 0;
    int others = 0;
    for (const CardId card : cards) {
        if (isLeader(card) ? ++leaders <= kPoolLeaders : ++others <= kPoolOthers)
            pool.push_back(card);
    }
    return pool;
}

void buyTicket(Request& request) {
    League& league = request.me().league;
    // A ticket cannot be replaced while it runs, which would otherwise wipe its record and deal a
    // new pool.
    require(!league.hasTicket, Code::AlreadyClaimed);
    request.me().pay(request.number("buyMethod") == 1 ? kTicketInGold : kTicketInMoney);
    league.hasTicket = true;
    league.wins = league.losses = 0;
    // Badges are added to, not reset like the wins and losses, since they are the shop's currency.
    league.badges += kBadgesForTicket;
    league.pool = dealPool(request);
    league.deck.clear();
    replyWithRecord(request);
}

/// The pool holds the cards outside the deck.
void saveDeck(Request& request) {
    League& league = request.me().league;
    // The old deck returns to the pool first, so that the new deck may use the same cards again.
    std::ranges::copy(league.deck, std::back_inserter(league.pool));
    league.deck = splitNumbers(request.text("cards"), '|');
    require(league.deck.size() <= kLargestDeck && std::ranges::count_if(league.deck, isLeader) <= 1,
            Code::InvalidTeam);
    // The erasure takes out every equal card, so a card named twice in the deck is refused at its
    // second turn.
    for (const CardId card : league.deck)
        require(std::erase(league.pool, card) > 0, Code::NotOwned);
    request.reply();
}

void listBaseCards(Request& request) {
    Message& reply = request.reply().set("quarter", season(request.now));
    // The list is sent only to a client whose quarter is out of date; otherwise the client is told
    // just the quarter.
    if (request.text("quarter") != season(request.now))
        reply.set("cards", join('|', baseCards(request.tables)));
}

void findPair(Request& request) {
    require(request.me().league.hasTicket, Code::NotAvailable);
    request.reply();
    // Whoever comes first is marked as seeking and waits; a later player finds that mark here and
    // the match starts at once.
    if (const auto waiting = seekers(request, Seeking::LeagueMatch); !waiting.empty())
        request.send(request.connection, startMatch(request, waiting.front(), "pvpFindOK"));
    else
        request.peer().seeking = Seeking::LeagueMatch;
}

void restock(Request& request, League& league) {
    league.shopCards.clear();
    // Purchases are remembered by position, so they have to go when new cards take those
    // positions.
    league.shopBought.clear();
    for (const int stars : kShopCardStars)
        league.shopCards.push_back(request.world.pick(request.tables.drawableCards(stars)));
}

// The exchange stores today's number and returns the old one, so the first visit of a day restocks
// and later visits find the same goods. Each shop request has to start here, or it could work on
// yesterday's cards.
League& todaysShop(Request& request) {
    Player& me = request.me();
    if (std::exchange(me.league.shopDay, me.today.day) != me.today.day) {
        me.league.shopResets = 0;
        restock(request, me.league);
    }
    return me.league;
}

int badgesFor(const Tables& tables, CardId card) {
    return kBadgesByStars.at(tables.cards.get(card).number("Rarity"));
}

/// The day's cards, followed by one bundle of fragments.
void describeShop(Request& request) {
    const League& league = todaysShop(request);
    const auto entry = [&](CardId card) {
        return fields('|', CardGoods, card, 1, badgesFor(request.tables, card));
    };
    // The bundle comes last, at the index right after the cards, and buyGoods relies on that
    // place.
    const std::string fragments = fields('|', FragmentGoods, 0, kShopFragments, kBadgesForFragments);
    request.reply()
        .set("shopInfo", fields(';', join(';', league.shopCards, entry), fragments))
        .set("havebuy", join('|', league.shopBought))
        .set("resetNum", league.shopResets)
        .set("nextTime", wireTime(LocalTime(request.now).midnight + kDay));
}

void resetShop(Request& request) {
    League& league = todaysShop(request);
    // The price is the same for each reset; the count is only told to the client.
    request.me().pay(kShopResetPrice);
    ++league.shopResets;
    restock(request, league);
    replyWithFunds(request);
}

void buyGoods(Request& request) {
    League& league = todaysShop(request);
    const int index = request.number("goodsIndex");
    // An index equal to the number of cards is valid and means the fragments: with five cards, 0
    // to 4 are cards and 5 is the bundle.
    require(index >= 0 && index <= std::ssize(league.shopCards), Code::BadRequest);
    // Fails if the position was already bought. The same card in two positions can be bought once
    // in each.
    require(league.shopBought.insert(index).second, Code::LimitReached);

    const CardId card = index < std::ssize(league.shopCards) ? league.shopCards[index] : 0;
    league.badges -= card != 0 ? badgesFor(request.tables, card) : kBadgesForFragments;
    require(league.badges >= 0, Code::NotEnoughBadges);

    Message& reply = request.reply().set("havebuy", join('|', league.shopBought));
    request.me().receive({.fragments = card != 0 ? 0 : kShopFragments, .card = card});
    if (card != 0)
        reply.set("cardID", card).set("cardNum", 1);
    else
        reply.set("fragmentNum", kShopFragments);
}

}  // namespace

void recordLeagueResult(Player& player, bool won) {
    League& league = player.league;
    ++(won ? league.wins : league.losses);
    league.badges += won ? kBadgesForWin : kBadgesForLoss;
    // The seventh win or the third loss ends the ticket. The counts stay, so the record can still
    // be shown until the next ticket clears them.
    league.hasTicket = league.wins < kWinsPerTicket && league.losses < kLossesPerTicket;
}

void addLeagueCommands(Commands& commands) {
    commands.signedIn.insert({
        {"pvpMainInfo", replyWithRecord},
        {"pvpBuyTicket", buyTicket},
        {"pvpSaveCards", saveDeck},
        {"pvpBaseCard", listBaseCards},
        {"pvpToMakePair", findPair},
        {"pvpGetShopInfo", describeShop},
        {"pvpResetShopInfo", resetShop},
        {"pvpBuyGoods", buyGoods},
    });
}

}  // namespace localserver
