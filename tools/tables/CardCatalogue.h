#pragma once

#include <string>
#include <vector>

#include "tools/tables/TableSource.h"

namespace packer {

constexpr int kMostStars = 5;

enum class CardKind { Leader = 1, Unit, Structure, Strike };

struct CardSkill {
    std::string key;
    int value = 0;
    int country = 0;
    bool all = false;
    std::string trigger;
};

struct Card {
    Row row;
    int id = 0;
    int country = 0;
    int set = 0;
    int stage = 0;      ///< How many upgrades lead to it.
    int lineId = 0;     ///< The first card of its upgrade line.
    int upgradeId = 0;  ///< 0 for the last card of a line.
    std::vector<CardSkill> skills = {};

    CardKind kind() const { return static_cast<CardKind>(id / 10000); }
    /// A team holds only one card of its line.
    bool isUnique() const;
    const CardSkill* skill(std::string_view key) const;
};

/// The parsed cards, for the tables that refer to them. A failed look-up is an error of the row that asked.
class CardCatalogue {
public:
    explicit CardCatalogue(const TableSource& source);

    const std::vector<Card>& all() const { return cards_; }
    const Card& withId(int id, const Row& asker) const;
    const Card& named(const std::string& name, const Row& asker) const;

    /// The card that a cell names, or 0 for an empty cell.
    int optionalId(const Row& row, const std::string& column) const;
    const Card& leaderOf(const Row& row) const;
    /// The row's "cards", written like "2 Conscript, Boar Tank".
    std::vector<const Card*> deckOf(const Row& row) const;

private:
    std::vector<Card> cards_;
};

}  // namespace packer
