/*
 * Maps players, matches, credentials and answers to rows of an SQLite database. Players and
 * matches are stored whole as JSON, and only what queries search or sort by has its own column.
 * Loading parses the document back into the struct, and saving rewrites all of it, so the last
 * save wins. The methods open no transaction themselves; a caller that needs several changes to
 * stand or fall together must hold one.
 */
#include "localserver/store/Store.h"

#include <nlohmann/json.hpp>

#include "localserver/protocol/Text.h"

namespace localserver {

// Stores a tally as its bare counts, without a wrapping object; `from_json` must mirror this.
template <class Key>
void to_json(nlohmann::json& document, const Tally<Key>& tally) {
    document = tally.counts;
}

template <class Key>
void from_json(const nlohmann::json& document, Tally<Key>& tally) {
    document.get_to(tally.counts);
}

// A member that a stored document lacks keeps its default, so members can be added freely.
#define STORED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT
// The member names are the keys in the stored documents, so renaming one makes its old values fall
// back to the default. A member left out here is not saved.
STORED(Goods, gold, money, fragments, energy, card)
STORED(Mail, id, sentAt, title, body, attachment, read)
STORED(Today, day, deeds, claimed, missionWins, missionResets, actionWins, actionResets, purchases, freeDraws)
STORED(Campaign, latestMission, stars, rewardedAreas, runningMission, runningAction)
STORED(Market, lastFreeDraw, boughtCards, rechargedItems, monthlyCardEnd, guideDrawTaken)
STORED(Attendance, month, days, lastSigned)
STORED(Report, time, opponent, attacked, won, glory, seen)
STORED(Arena, glory, points, pointsCountedAt, protectedUntil, winStreak, runningAgainst, reports)
STORED(League, hasTicket, wins, losses, badges, pool, deck, shopDay, shopResets, shopCards, shopBought)
STORED(Round, card, cardsLeft, numbers)
STORED(MatchSide, player, name, deck, awaitedRound, heldFrom, knowsResult)
STORED(Match, id, inLeague, sides, rounds, lastActivity, deadline, helpRound, winner)
STORED(Player, id, account, name, loginHash, bound, level, exp, gold, money, fragments, energy, energyCountedAt,
       cardCapacity, cards, cardFragments, collected, teams, attackTeam, boughtTeams, copyReadyAt, guideIndex,
       guideMark, campaign, market, attendance, arena, league, match, mails, nextMailId, deeds, claimed, today)
#undef STORED

namespace {

// Run at every opening. An existing table is left as it is, so a column added here does not reach
// older databases.
constexpr std::array kSchema = {
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, account TEXT UNIQUE NOT NULL, "
    "name TEXT UNIQUE NOT NULL COLLATE NOCASE, glory INTEGER NOT NULL, state TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS credentials (account TEXT PRIMARY KEY, hash TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS answers (player INTEGER, request TEXT, ran TEXT, lines TEXT, "
    "PRIMARY KEY (player, request))",
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL, hash TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS matches (id INTEGER PRIMARY KEY AUTOINCREMENT, state TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, player INTEGER NOT NULL, item INTEGER NOT NULL)",
};

std::string dump(const nlohmann::json& document) {
    // Replaces invalid UTF-8 instead of throwing, so odd bytes in a text cannot block a save.
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<PlayerId> toId(const std::optional<std::string>& text) {
    // Keeps "no row" apart from an id, where a plain `toNumber` would need a 0 for it.
    return text ? std::optional(toNumber(*text)) : std::nullopt;
}

}  // namespace

Store::Store(const std::string& path) : Database(path) {
    for (const char* table : kSchema)
        run(table);
}

std::optional<Player> Store::loadPlayer(PlayerId id) {
    const auto state = first("SELECT state FROM players WHERE id = ?", {id});
    if (!state)
        return std::nullopt;
    // Throws if the state is not valid JSON.
    return nlohmann::json::parse(*state).get<Player>();
}

std::optional<PlayerId> Store::playerOfAccount(const std::string& account) {
    return toId(first("SELECT id FROM players WHERE account = ?", {account}));
}

std::optional<PlayerId> Store::playerNamed(const std::string& name) {
    // The column's NOCASE collation applies here and to its UNIQUE rule: "Ann" finds "ANN". It
    // folds ASCII letters only.
    return toId(first("SELECT id FROM players WHERE name = ?", {name}));
}

void Store::addPlayer(Player& player) {
    // The document contains the id, which exists only after the insert, so the row starts with an
    // empty state that `savePlayer` then fills. A taken account or name throws here, before the id
    // is set.
    run("INSERT INTO players (account, name, glory, state) VALUES (?, ?, 0, '')", {player.account, player.name});
    player.id = lastInsertedId();
    savePlayer(player);
}

void Store::savePlayer(const Player& player) {
    // Glory is copied into its column so that `ladder` can sort without parsing documents; write
    // both together. An unknown id changes no row and raises no error.
    run("UPDATE players SET glory = ?, state = ? WHERE id = ?", {player.arena.glory, dump(player), player.id});
}

std::vector<PlayerId> Store::ladder() {
    std::vector<PlayerId> ids;
    // Equal glory is ordered by id, which keeps the ranking stable: glory 50, 80, 50 for ids 1, 2,
    // 3 gives 2, 1, 3.
    for (const auto& row : run("SELECT id FROM players ORDER BY glory DESC, id"))
        ids.push_back(toNumber(row[0]));
    return ids;
}

std::vector<Match> Store::matches() {
    std::vector<Match> all;
    for (const auto& row : run("SELECT state FROM matches"))
        all.push_back(nlohmann::json::parse(row[0]).get<Match>());
    return all;
}

void Store::saveMatch(Match& match) {
    // Id 0 marks a match not stored yet. As with players, the row comes first because the id
    // belongs in the document.
    if (match.id == 0) {
        run("INSERT INTO matches (state) VALUES ('')");
        match.id = lastInsertedId();
    }
    // The match object keeps its id after the delete, so saving it again does not insert it anew.
    if (match.sides[0].knowsResult && match.sides[1].knowsResult)
        run("DELETE FROM matches WHERE id = ?", {match.id});
    else
        run("UPDATE matches SET state = ? WHERE id = ?", {dump(match), match.id});
}

std::optional<std::string> Store::credential(const std::string& account) {
    return first("SELECT hash FROM credentials WHERE account = ?", {account});
}

void Store::setCredential(const std::string& account, const std::string& hash) {
    // Overwrites the account's earlier hash, so only the newest secret proves it.
    run("REPLACE INTO credentials VALUES (?, ?)", {account, hash});
}

std::optional<std::vector<std::string>> Store::storedAnswer(PlayerId player, const std::string& request,
                                                            const std::string& ran) {
    // All three must match. If the request was stored with ran "5" and later "6", asking for "5"
    // finds nothing.
    const auto lines =
        first("SELECT lines FROM answers WHERE player = ? AND request = ? AND ran = ?", {player, request, ran});
    if (!lines)
        return std::nullopt;
    // An empty list is still an answer, unlike nullopt, which means that none is stored.
    return nlohmann::json::parse(*lines).get<std::vector<std::string>>();
}

void Store::storeAnswer(PlayerId player, const std::string& request, const std::string& ran,
                        const std::vector<std::string>& lines) {
    // The key is player and request without ran, so a new answer replaces the older one and the
    // table holds one row per request name.
    run("REPLACE INTO answers VALUES (?, ?, ?, ?)", {player, request, ran, dump(lines)});
}

void Store::forgetAnswers(PlayerId player) {
    run("DELETE FROM answers WHERE player = ?", {player});
}

}  // namespace localserver
