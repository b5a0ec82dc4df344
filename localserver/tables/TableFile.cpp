/*
 * Turns a scrambled XML table into nested records. The bytes are unscrambled in memory, parsed as
 * UTF-8 and copied, so no record refers to the parser's document afterwards.
 */
#include "localserver/tables/TableFile.h"

#include <tinyxml.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "localserver/protocol/Text.h"

namespace localserver {
namespace {

std::string unscramble(const std::string& path) {
    constexpr std::string_view kKey = KVOR_TABLE_KEY;
    // A file that cannot be opened gives an empty text, which has no root element, so readTable
    // throws.
    std::ifstream file(path, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ kKey[i % kKey.size()]);
    return bytes;
}

Record toRecord(const TiXmlElement& element) {
    Record record;
    record.element = element.Value();
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        // An element with child elements becomes a group and one with text a field. One with
        // neither is dropped, and of repeated fields the last stays.
        if (child->FirstChildElement())
            record.groups.push_back(toRecord(*child));
        else if (const char* text = child->GetText())
            record.fields[child->Value()] = text;
    }
    return record;
}

}  // namespace

const std::string& Record::text(const std::string& field) const {
    // Static, because the returned reference must outlive the call.
    static const std::string absent;
    const auto found = fields.find(field);
    return found == fields.end() ? absent : found->second;
}

int Record::number(const std::string& field) const {
    return toNumber(text(field));
}

std::vector<Record> readTable(const std::string& path) {
    TiXmlDocument document;
    document.Parse(unscramble(path).c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error() || !document.RootElement())
        throw std::runtime_error("cannot read the table " + path);
    // Only the root's groups are records; its plain text children are left behind.
    return toRecord(*document.RootElement()).groups;
}

}  // namespace localserver
