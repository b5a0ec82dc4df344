#pragma once

#include <map>
#include <string>
#include <vector>

namespace localserver {

/// An element of a data table, with the texts of its child elements as fields.
struct Record {
    std::string element;
    std::map<std::string, std::string> fields;
    std::vector<Record> groups;  ///< Children that have children of their own.

    const std::string& text(const std::string& field) const;
    int number(const std::string& field) const;
};

/// The records of a scrambled table. Throws when the file cannot be read.
std::vector<Record> readTable(const std::string& path);

}  // namespace localserver
