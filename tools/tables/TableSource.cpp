/*
 * Parses table lines into rows of named cells and gives the compiler steps checked access to them.
 * The constructor sorts lines into tables; later a step fetches a table by name and reads cells as
 * text, number, choice or list. Failed checks on a cell go through Row::require, which throws with
 * the row's location, so callers need no error handling of their own.
 */
#include "tools/tables/TableSource.h"

#include <charconv>
#include <set>

namespace packer {
namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Cells are matched to columns by position, so their counts must agree. A blank cell is kept as an
// empty string and still counts.
Row readRow(const SourceLine& line, const std::vector<std::string>& columns) {
    const auto values = split(line.text, "|");
    if (values.size() != columns.size())
        throw SourceError(line.where, "expected " + std::to_string(columns.size()) + " cells");
    std::map<std::string, std::string> cells;
    for (size_t i = 0; i < columns.size(); ++i)
        cells[columns[i]] = withoutQuotes(trimmed(values[i]));
    return {line.where, std::move(cells)};
}

}  // namespace

// Splitting "a  b" at single spaces gives "a" and "b", as the empty piece between them is dropped.
// Only spaces are trimmed, not tabs.
std::vector<std::string> pieces(std::string_view text, std::string_view separator) {
    auto result = split(text, separator);
    std::ranges::transform(result, result.begin(), trimmed);
    std::erase(result, "");
    return result;
}

// A missing column is an error and not an empty cell, so reading a column makes it compulsory for
// that table.
const std::string& Row::operator[](const std::string& column) const {
    const auto cell = cells_.find(column);
    require(cell != cells_.end(), "the table has no column \"" + column + "\"");
    return cell->second;
}

// A blank cell is refused and does not count as 0. With the default limits, negative numbers are
// refused too.
int Row::number(const std::string& column, int least, int most) const {
    const int value = toNumber((*this)[column]);
    require(value >= least, column + " must be at least " + std::to_string(least));
    require(value <= most, column + " must be at most " + std::to_string(most));
    return value;
}

// Callers write this position into the XML, so the order of words is part of the output and must
// not be changed lightly.
int Row::choice(const std::string& column, std::initializer_list<std::string_view> words) const {
    const auto* found = std::ranges::find(words, (*this)[column]);
    require(found != words.end(), "unknown " + column + " \"" + (*this)[column] + "\"");
    return static_cast<int>(found - words.begin());
}

std::vector<std::string> Row::list(const std::string& column, std::string_view separator) const {
    return pieces((*this)[column], separator);
}

int Row::toNumber(const std::string& word) const {
    int value = 0;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    // The second condition makes sure the whole word was read: "12a" stops at the "a" and fails. A
    // number too large for int fails through ec.
    require(result.ec == std::errc() && result.ptr == word.data() + word.size(), "\"" + word + "\" is no number");
    return value;
}

// Callers build the message before the call even if the condition holds, so building it must work
// in both cases.
void Row::require(bool condition, const std::string& message) const {
    if (!condition)
        throw SourceError(where_, message);
}

// The other row must have every column that is blank here, or the lookup throws at that row's
// location.
void Row::fillEmptyCellsFrom(const Row& other) {
    for (auto& [column, cell] : cells_) {
        if (cell.empty())
            cell = other[column];
    }
}

TableSource::TableSource(const std::vector<SourceLine>& lines) {
    // Points into a map, whose entries stay where they are when others are added.
    Table* table = nullptr;
    for (const auto& line : lines) {
        // Tested before anything else, so a row that starts with "[" and ends with "]" would be
        // taken for a table name.
        if (line.text.starts_with('[') && line.text.ends_with(']')) {
            const auto [entry, isNew] = tables_.try_emplace(line.text.substr(1, line.text.size() - 2));
            if (!isNew)
                throw SourceError(line.where, "there is already a table " + line.text);
            table = &entry->second;
        } else if (!table) {
            throw SourceError(line.where, "expected a table name in brackets");
        } else if (table->columns.empty()) {
            // The first line after the name gives the columns; they are still empty only then.
            table->columns = pieces(line.text, "|");
        } else {
            table->rows.push_back(readRow(line, table->columns));
        }
    }
}

const std::vector<Row>& TableSource::grouped(const std::string& table) const {
    const auto found = tables_.find(table);
    if (found == tables_.end() || found->second.rows.empty())
        throw SourceError({"assets/tables", 0}, "the table [" + table + "] is missing or empty");
    return found->second.rows;
}

// The first column is the key. Its values are checked again on every call, and the error points at
// the second of two equal rows.
const std::vector<Row>& TableSource::operator[](const std::string& table) const {
    const auto& rows = grouped(table);
    const auto& keyColumn = tables_.at(table).columns.front();
    std::set<std::string> keys;
    for (const auto& row : rows)
        row.require(keys.insert(row[keyColumn]).second, keyColumn + " \"" + row[keyColumn] + "\" is used twice");
    return rows;
}

}  // namespace packer
