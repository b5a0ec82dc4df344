#pragma once

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/source/SourceFile.h"

namespace packer {

inline bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::find(words, word) != words.end();
}

/// One line of a table, by column name. Whatever is wrong with it is thrown as a SourceError at that line.
class Row {
public:
    Row(Location where, std::map<std::string, std::string> cells)
        : where_(std::move(where)), cells_(std::move(cells)) {}

    const Location& where() const { return where_; }
    const std::string& operator[](const std::string& column) const;
    int number(const std::string& column, int least = 0, int most = INT_MAX) const;
    /// The position of the cell among the words it may be.
    int choice(const std::string& column, std::initializer_list<std::string_view> words) const;
    /// The cell's pieces, trimmed and without empty ones.
    std::vector<std::string> list(const std::string& column, std::string_view separator) const;
    int toNumber(const std::string& word) const;

    void require(bool condition, const std::string& message) const;
    void fillEmptyCellsFrom(const Row& other);

private:
    Location where_;
    std::map<std::string, std::string> cells_;
};

/// The tables of "*.table" files: a "[name]" line, a line of column names, then rows, with "|" between the cells.
/// The cells of a table's first column differ, unless the compiler asks for it with `grouped`.
class TableSource {
public:
    explicit TableSource(const std::vector<SourceLine>& lines);

    /// Never empty.
    const std::vector<Row>& grouped(const std::string& table) const;
    const std::vector<Row>& operator[](const std::string& table) const;

private:
    struct Table {
        std::vector<std::string> columns;
        std::vector<Row> rows;
    };

    std::map<std::string, Table> tables_;
};

/// The pieces of a text, trimmed and without empty ones.
std::vector<std::string> pieces(std::string_view text, std::string_view separator);

}  // namespace packer
