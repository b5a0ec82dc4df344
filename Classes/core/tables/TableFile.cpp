/*
 * Reads XML tables, plain or XOR-scrambled, into rows whose fields are looked up by element name.
 * Both factories pass the file's text to one constructor, which keeps the parsed document only if
 * it has a root element; scrambled text goes through a temporary file first. Rows are bare
 * pointers into that document, so the table, or a copy sharing the document, must outlive them.
 */
#include "core/tables/TableFile.h"

#include <tinyxml.h>

#include <filesystem>
#include <fstream>

#include "core/BuildSettings.h"
#include "core/GlobalData.h"
#include "engine/io/Files.h"

namespace kvor {

std::optional<std::string> GlobalData::DecodeXML(const std::string& path) {
    std::string content = files::read(path).value_or("");
    logInfo("DecodeXML [%s] [size=%zu]", path.c_str(), content.size());
    if (content.empty())
        return std::nullopt;

    // The key repeats along the content: with a three-byte key, byte 4 is XORed with key byte 1.
    const std::string_view key = build::tableKey();
    for (std::size_t at = 0; at < content.size(); ++at)
        content[at] = static_cast<char>(content[at] ^ key[at % key.size()]);

    // The name is fixed, so each call overwrites the previous output; read and remove it before
    // decoding another table.
    const std::string temporaryFile = files::writableFolder() + "Temp.dat";
    std::ofstream(temporaryFile, std::ios::binary) << content << '\n';
    return temporaryFile;
}

std::string TableRow::text(const char* field) const {
    // Each element of the field sets it in turn, so the last one stands.
    const char* value = nullptr;
    for (const auto* child = element_->FirstChildElement(field); child; child = child->NextSiblingElement(field))
        value = child->GetText();
    return value ? value : "";
}

int TableRow::number(const char* field, int fallback) const {
    // The fallback covers only missing or empty text; a value without leading digits gives 0.
    const std::string value = text(field);
    return value.empty() ? fallback : GlobalData::string2int(value);
}

std::vector<TableRow> TableRow::rows(const char* name) const {
    std::vector<TableRow> found;
    for (const auto* child = element_->FirstChildElement(); child; child = child->NextSiblingElement()) {
        // A null name must be tested first, because isNamed cannot compare against null.
        if (const TableRow row(*child); !name || row.isNamed(name))
            found.push_back(row);
    }
    return found;
}

bool TableRow::isNamed(const char* name) const {
    return std::string_view(element_->Value()) == name;
}

TableFile TableFile::plain(const std::string& path, Complaint complaint) {
    return {path, files::read(path).value_or(""), complaint};
}

TableFile TableFile::scrambled(const std::string& path, Complaint complaint) {
    std::string content;
    // A failed decode leaves the content empty, and the constructor then logs it like any
    // unreadable file.
    if (const auto temporaryFile = GlobalData::DecodeXML(path)) {
        content = files::read(*temporaryFile).value_or("");
        std::error_code ignored;
        std::filesystem::remove(*temporaryFile, ignored);
    }
    return {path, content, complaint};
}

TableFile::TableFile(const std::string& path, const std::string& content, Complaint complaint) {
    // Texts that the code joins need the blanks at their edges.
    TiXmlBase::SetCondenseWhiteSpace(false);
    auto document = std::make_shared<TiXmlDocument>();
    // The padding keeps the parser inside the buffer when the text ends within a UTF-8 sequence.
    document->Parse((content + std::string(4, '\0')).c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (!document->Error() && document->RootElement())
        document_ = std::move(document);
    // A root without child elements is logged too, but its document stays, so isReadable is true
    // while rows is empty.
    if (document_ && document_->RootElement()->FirstChildElement())
        return;
    switch (complaint) {
        case Complaint::Named: logInfo("open failed![%s]", path.c_str()); break;
        case Complaint::Unnamed: logInfo("open failed!"); break;
        case Complaint::Loader: logInfo("打开失败"); break;
    }
}

std::vector<TableRow> TableFile::rows(const char* name) const {
    return document_ ? TableRow(*document_->RootElement()).rows(name) : std::vector<TableRow>{};
}

std::vector<TableRow> TableFile::leadingRows(const char* name) const {
    std::vector<TableRow> all = rows();
    // For records A, A, B, A, asking for "A" gives the first two, whereas rows("A") gives three.
    all.erase(std::ranges::find_if_not(all, [name](const TableRow& row) { return row.isNamed(name); }), all.end());
    return all;
}

}  // namespace kvor
