/*
 * Handles the player's cards: listing them, arranging teams, and turning cards and fragments into
 * other cards. Long lists leave in several replies whose "state" tells the client whether more
 * follow. Selling yields general fragments, which compose and copy spend again, while fragments of
 * a particular card come from elsewhere and only help to compose that card. The requests that
 * trade check first, then pay, and then change the collection. Copying also obeys a cool-down kept
 * on the player.
 */
#include "localserver/commands/Cards.h"

#include <algorithm>
#include <array>
#include <span>

#include "localserver/commands/Commands.h"

namespace localserver {
namespace {

constexpr int kMoreToCome = 2;
constexpr int kLastPart = 3;
constexpr std::size_t kEntriesPerPart = 1500;

constexpr std::size_t kLargestTeam = 11;
constexpr std::array kTeamOpenLevels = {0, 10, 20, 25, 30, 35, 40, 45, 50, 55};
constexpr Goods kTeamPrice{.gold = 200, .money = 20000};

constexpr int kMostGeneralFragmentsPercent = 70;

constexpr Time kCopyCoolDown = 10 * kMinute;
constexpr Goods kCoolDownResetPrice{.gold = 300};

// The loop runs at least once, so an empty list still sends a final part and the client is not
// left waiting. 3200 entries go out as 1500, 1500 and 200, with states 2, 2 and 3.
void replyInParts(Request& request, const std::vector<std::string>& entries) {
    std::span rest(entries);
    do {
        const auto part = rest.first(std::min(rest.size(), kEntriesPerPart));
        rest = rest.subspan(part.size());
        request.reply().set("cards", join('|', part)).set("state", rest.empty() ? kLastPart : kMoreToCome);
    } while (!rest.empty());
}

void listCards(Request& request) {
    const Player& me = request.me();
    std::vector<std::string> entries;
    // The player's cards can hold the same id several times; this set reduces them to one entry
    // per id, which carries the number of copies.
    std::set<CardId> listed;
    for (const CardId card : me.cards) {
        if (listed.insert(card).second)
            entries.push_back(fields('$', card, me.copiesOf(card)));
    }
    replyInParts(request, entries);
}

void listHandbook(Request& request) {
    std::vector<std::string> entries;
    for (const CardId card : request.me().collected)
        entries.push_back(toText(card));
    replyInParts(request, entries);
}

// Counts the levels reached, then adds the bought teams. Level 22 has passed 0, 10 and 20, so with
// two bought teams five are usable, never more than kTeamSlots.
int usableTeams(const Player& player) {
    const auto opened = std::ranges::count_if(kTeamOpenLevels, [&](int level) { return player.level >= level; });
    return std::min(static_cast<int>(opened) + player.boughtTeams, kTeamSlots);
}

void describeTeams(Request& request) {
    const Player& me = request.me();
    const auto price = [](int level) { return fields('|', level, kTeamPrice.gold, kTeamPrice.money); };
    request.reply()
        .set("attackTeam", me.attackTeam + 1)
        .set("defenseTeam", me.attackTeam + 1)
        .set("teamMax", usableTeams(me))
        .set("teamPrice", join(';', kTeamOpenLevels, price));
}

// Sends every slot, also those that are not yet usable, with one reply for each.
void listTeams(Request& request) {
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        request.reply()
            .set("index", slot)
            .set("cards", join('|', request.me().team(slot)))
            .set("state", slot + 1 == kTeamSlots ? kLastPart : kMoreToCome);
    }
}

void saveTeams(Request& request) {
    Player& me = request.me();
    const auto teams = split(request.text("array"), ';');
    // The wire counts teams from 1 and the player from 0; describeTeams adds the 1 back.
    me.attackTeam = request.number("attackTeam") - 1;
    // The request has to bring all the slots at once, but only a usable one may attack: with three
    // usable teams the client may name 1 to 3.
    require(teams.size() == kTeamSlots && me.attackTeam >= 0 && me.attackTeam < usableTeams(me), Code::BadRequest);

    for (int slot = 0; slot < kTeamSlots; ++slot) {
        const auto& team = me.teams[slot] = splitNumbers(teams[slot], '|');
        require(team.size() <= kLargestTeam && std::ranges::count_if(team, isLeader) <= 1, Code::InvalidTeam);
        // Reads the team back through the player and refuses it if that differs from what was
        // sent.
        require(me.team(slot) == team, Code::NotOwned);
    }
    request.reply();
}

void buyTeam(Request& request) {
    Player& me = request.me();
    // Tested before the payment, so a player who has every slot is not charged for nothing.
    require(usableTeams(me) < kTeamSlots, Code::LimitReached);
    // The price is 200 gold or 20000 money, whichever the request chooses, not both.
    me.pay(request.paysInGold() ? Goods{.gold = kTeamPrice.gold} : Goods{.money = kTeamPrice.money});
    ++me.boughtTeams;
    request.reply().set("gold", me.gold).set("money", me.money);
}

void upgrade(Request& request) {
    Player& me = request.me();
    const CardId card = request.number("card");
    const Record& record = request.tables.cards.get(card);
    const CardId result = record.number("UpdateCard");
    const int copies = record.number("UpdateUses");
    // An UpdateCard of 0 marks a card that has no next stage.
    require(result != 0, Code::NotUpgradable);
    require(me.copiesOf(card) >= copies, Code::NotEnoughCards);

    me.pay({.money = record.number("UpdateMoney")});
    me.removeCards(card, copies);
    me.addCard(result);
    me.record(Deed::CardUpgraded);
    // The client wants every used copy named: three copies of card 31 give "31|31|31".
    request.reply()
        .set("addCards", result)
        .set("delCards", join('|', std::vector(copies, card)))
        .set("money", me.money);
}

void sell(Request& request) {
    Player& me = request.me();
    // A card listed twice is sold twice, each time with its own Recover value and its own deed.
    for (const CardId card : splitNumbers(request.text("CardID"), '|')) {
        const Record& record = request.tables.cards.get(card);
        require(record.number("BaseNum") == 0, Code::NotAvailable);
        me.removeCards(card);
        me.receive({.fragments = record.number("Recover")});
        me.record(Deed::CardSold);
    }
    request.reply().set("fragment", me.fragments);
}

/// An empty value would vanish on the client and leave its old list standing.
std::string fragmentList(const Player& player, char betweenEntries, char betweenFields) {
    // Without fragments the result is a single pair of zeros, "0|0" for listFragments and "0$0"
    // for compose.
    const auto entry = [&](const auto& held) { return fields(betweenFields, held.first, held.second); };
    return player.cardFragments.counts.empty() ? fields(betweenFields, 0, 0)
                                               : join(betweenEntries, player.cardFragments.counts, entry);
}

void listFragments(Request& request) {
    request.reply().set("info", fragmentList(request.me(), ';', '|'));
}

int fragmentsToCompose(const Record& card) {
    switch (card.number("Rarity")) {
        case 3: return 30;
        case 4: return 50;
        default: return 80;
    }
}

// The card's own fragments are used first and general ones fill the gap, up to 70 percent of the
// need. A three-star card needs 30, of which at most 21 may be general, so at least 9 must be its
// own.
void compose(Request& request) {
    Player& me = request.me();
    const CardId card = request.number("FragmentCard");
    const int needed = fragmentsToCompose(request.tables.cards.get(card));
    // Capped at the need, so that a surplus of own fragments stays with the player.
    const int own = std::min(me.cardFragments.of(card), needed);
    const int mostGeneral = needed * kMostGeneralFragmentsPercent / 100;
    require(needed - own <= mostGeneral, Code::NotEnoughFragments);

    me.pay({.fragments = needed - own});
    // An entry that reaches zero is removed, because fragmentList takes an empty map to mean that
    // there are no fragments.
    if ((me.cardFragments[card] -= own) == 0)
        me.cardFragments.erase(card);
    me.addCard(card);
    me.record(Deed::CardComposed);
    request.reply()
        .set("SpecialFragment", fragmentList(me, '|', '$'))
        .set("GeneralFragment", me.fragments)
        .set("cardID", card);
}

// Serves as a handler of its own and as an extra message from copy, so it sends under a fixed name
// instead of using the reply. Right after a copy the time left reads "0|10|0": hours, minutes,
// remainder.
void tellCopyCoolDown(Request& request) {
    const Time left = request.me().copyReadyAt - request.now;
    request.send(request.connection, success("CopyCardTimeOK"))
        .set("t", left <= 0 ? "0" : fields('|', left / kHour, left % kHour / kMinute, left % kMinute));
}

// The upgrade page also copies, for a lacking card, and knows of no cool-down: a copy that completes an
// upgrade's cards is never held up.
void copy(Request& request) {
    Player& me = request.me();
    const CardId card = request.number("cardID");
    const Record& record = request.tables.cards.get(card);
    // If an upgrade uses 3 cards and 2 are held, this copy is the last one lacking and may skip
    // the wait.
    const bool completesUpgrade = me.copiesOf(card) + 1 == record.number("UpdateUses");
    // Copying needs an original, even where a single card would be enough for the upgrade.
    require(me.copiesOf(card) > 0, Code::NotOwned);
    require(record.number("CopyCost") > 0, Code::NotAvailable);
    if (!completesUpgrade && request.now < me.copyReadyAt) {
        // The page shows no refusal, and asks for the cool-down only when it opens.
        request.reply().set("result", Code::CoolingDown);
        tellCopyCoolDown(request);
        return;
    }

    me.pay({.fragments = record.number("CopyCost")});
    me.addCard(card);
    me.record(Deed::CardCopied);
    // A copy that skipped the wait sets the cool-down too, so the next ordinary copy has to wait
    // from now.
    me.copyReadyAt = request.now + kCopyCoolDown;
    request.reply().set("c", card).set("f", me.fragments);
}

void resetCopyCoolDown(Request& request) {
    Player& me = request.me();
    // Gold is charged only while a wait is running; the comparison is the one copy uses, so nobody
    // pays for a wait that has ended.
    if (request.now < me.copyReadyAt)
        me.pay(kCoolDownResetPrice);
    me.copyReadyAt = 0;
    request.reply().set("g", me.gold);
}

}  // namespace

// Both the card list and the handbook get the card. The state says that more may come, as a last
// part would declare the list complete.
void pushCard(Request& request, CardId card) {
    for (const char* list : {"cardsListOK", "cardHandBookOK"})
        request.send(request.connection, success(list).set("cards", card).set("state", kMoreToCome));
}

void addCardCommands(Commands& commands) {
    commands.signedIn.insert({
        {"cardsList", listCards},
        {"cardHandBook", listHandbook},
        {"TeamData", describeTeams},
        {"teamsList", listTeams},
        {"CardGroupAdd", saveTeams},
        {"BuyTeam", buyTeam},
        {"upCard", upgrade},
        {"sellCard", sell},
        {"getFragment", listFragments},
        {"composeCard", compose},
        {"CopyCard", copy},
        {"CopyCardTime", tellCopyCoolDown},
        {"ResetCopyTime", resetCopyCoolDown},
    });
}

}  // namespace localserver
