#pragma once

#include <memory>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

namespace kvor {

/// An element of a table whose child elements are its fields. It borrows from its `TableFile`.
class TableRow {
public:
    explicit TableRow(const TiXmlElement& element) : element_(&element) {}

    /// A field that is missing or empty gives the default.
    std::string text(const char* field) const;
    int number(const char* field, int fallback = 0) const;
    /// The child elements of that name, or all of them.
    std::vector<TableRow> rows(const char* name = nullptr) const;
    bool isNamed(const char* name) const;

private:
    const TiXmlElement* element_;
};

/// A parsed table file, found through the search folders. One that is not readable has no rows.
class TableFile {
public:
    /// How the log notes a file that could not be read.
    enum class Complaint { Named, Unnamed, Loader };

    static TableFile plain(const std::string& path, Complaint complaint = Complaint::Named);
    static TableFile scrambled(const std::string& path, Complaint complaint = Complaint::Named);

    bool isReadable() const { return document_ != nullptr; }
    /// The records of that name, or all of them.
    std::vector<TableRow> rows(const char* name = nullptr) const;
    /// The records before the first one of another name.
    std::vector<TableRow> leadingRows(const char* name) const;

private:
    TableFile(const std::string& path, const std::string& content, Complaint complaint);

    std::shared_ptr<const TiXmlDocument> document_;
};

}  // namespace kvor
