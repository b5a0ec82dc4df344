/*
 * Parses the card table once and answers look-ups by id, name, leader or deck for the other
 * tables. The constructor walks the rows in order and links each upgrade to the card directly
 * before it, so the order of rows matters. Later look-ups hand out references and pointers into
 * cards_, which stay valid while the catalogue lives and its vector is left alone.
 */
#include "tools/tables/CardCatalogue.h"

#include <cctype>

namespace packer {
namespace {

constexpr int kSetsPerUpgrade = 20;
constexpr size_t kLargestDeck = 10;

bool startsWithDigit(const std::string& word) {
    // The word must not be empty. The cast is needed because isdigit is undefined for negative
    // char values.
    return std::isdigit(static_cast<unsigned char>(word.front()));
}

int countryNumber(const std::string& name, const TableSource& source, const Row& asker) {
    const auto& countries = source["countries"];
    const auto found = std::ranges::find(countries, name, [](const Row& row) { return row["country"]; });
    asker.require(found != countries.end(), "unknown country \"" + name + "\"");
    // Countries are numbered from 1 by their row, which leaves 0 free for a skill without a
    // country.
    return static_cast<int>(found - countries.begin()) + 1;
}

CardSkill readSkill(const std::string& text, const TableSource& source, const Row& row) {
    const auto words = pieces(text, " ");
    CardSkill skill;
    skill.key = words.front();
    // The words after the key may come in any order. A word that fits nothing else is taken for a
    // country, so a misspelt trigger is reported as an unknown country.
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
        if (startsWithDigit(*word))
            skill.value = row.toNumber(*word);
        else if (*word == "all")
            skill.all = true;
        else if (isOneOf(*word, {"played", "attacked", "injured", "died"}))
            skill.trigger = *word;
        else
            skill.country = countryNumber(*word, source, row);
    }
    return skill;
}

void continueLine(Card& card, std::vector<Card>& earlier) {
    // Sets 20, 40 and 60 give stages 1, 2 and 3; other cards keep stage 0.
    card.stage = card.set / kSetsPerUpgrade;
    card.row.require(
        !earlier.empty() && earlier.back().stage == card.stage - 1 && earlier.back().kind() == card.kind(),
        "an upgrade must follow the card it is made from");
    // The earlier card was filled in the same way, so values pass down the whole line.
    card.row.fillEmptyCellsFrom(earlier.back().row);
    card.lineId = earlier.back().lineId;
    earlier.back().upgradeId = card.id;
}

}  // namespace

const CardSkill* Card::skill(std::string_view key) const {
    const auto found = std::ranges::find(skills, key, &CardSkill::key);
    return found == skills.end() ? nullptr : &*found;
}

bool Card::isUnique() const {
    return kind() == CardKind::Strike || (kind() != CardKind::Leader && row.number("stars") == kMostStars);
}

CardCatalogue::CardCatalogue(const TableSource& source) {
    for (const auto& row : source["cards"]) {
        Card card{row};
        // The range keeps kind() within its enum: 25000 / 10000 is 2, a unit. A card starts as its
        // own line until continueLine says otherwise.
        card.id = card.lineId = row.number("id", 10000, 49999);
        row.choice("set", {"0", "1", "2", "3", "5", "10", "20", "40", "60", "99"});
        card.set = row.number("set");
        // This must come before the country and skills are read, because an upgrade may take those
        // cells from the earlier card.
        if (isOneOf(row["set"], {"20", "40", "60"}))
            continueLine(card, cards_);
        card.country = countryNumber(card.row["country"], source, row);
        for (const auto& text : card.row.list("skills", ","))
            card.skills.push_back(readSkill(text, source, row));
        row.require(
            std::ranges::none_of(cards_, [&](const Card& other) { return other.row["name"] == row["name"]; }),
            "another card is called \"" + row["name"] + "\"");
        cards_.push_back(std::move(card));
    }
}

const Card& CardCatalogue::withId(int id, const Row& asker) const {
    const auto found = std::ranges::find(cards_, id, &Card::id);
    asker.require(found != cards_.end(), "there is no card " + std::to_string(id));
    return *found;
}

const Card& CardCatalogue::named(const std::string& name, const Row& asker) const {
    const auto found = std::ranges::find_if(cards_, [&](const Card& card) { return card.row["name"] == name; });
    asker.require(found != cards_.end(), "there is no card \"" + name + "\"");
    return *found;
}

int CardCatalogue::optionalId(const Row& row, const std::string& column) const {
    return row[column].empty() ? 0 : named(row[column], row).id;
}

const Card& CardCatalogue::leaderOf(const Row& row) const {
    const auto& leader = named(row["leader"], row);
    row.require(leader.kind() == CardKind::Leader, row["leader"] + " is no leader");
    return leader;
}

std::vector<const Card*> CardCatalogue::deckOf(const Row& row) const {
    std::vector<const Card*> deck;
    for (const auto& entry : row.list("cards", ",")) {
        // "2 Conscript" has its blank at 1, so the name starts at 2 and the count is "2". A name
        // with a leading digit but no blank also works: npos + 1 wraps to 0, which means one copy
        // of the whole entry.
        const auto nameStart = startsWithDigit(entry) ? entry.find(' ') + 1 : 0;
        const int copies = nameStart == 0 ? 1 : row.toNumber(entry.substr(0, nameStart - 1));
        const auto& card = named(entry.substr(nameStart), row);
        row.require(card.kind() != CardKind::Leader, "a deck cannot hold a second leader");
        deck.insert(deck.end(), static_cast<size_t>(copies), &card);
    }
    // Copies count towards the limit, so six of one card and five of another are too many.
    row.require(!deck.empty() && deck.size() <= kLargestDeck, "a deck has one to ten cards");
    return deck;
}

}  // namespace packer
