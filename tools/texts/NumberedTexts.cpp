#include "tools/texts/NumberedTexts.h"

#include <charconv>

#include "tools/output/Xml.h"

namespace packer {
namespace {

std::pair<int, std::string> parseLine(std::string_view line) {
    int number = 0;
    const auto [end, error] = std::from_chars(line.begin(), line.end(), number);
    if (error != std::errc() || end == line.end() || (*end != ' ' && *end != '\t'))
        throw std::runtime_error("expected a number and a text");
    std::string_view text(end, line.end());
    text.remove_prefix(text.find_first_not_of(" \t"));
    if (text.size() > 1 && text.starts_with('"') && text.ends_with('"'))
        text = text.substr(1, text.size() - 2);
    return {number, std::string(text)};
}

/// The game puts values in place of marks in these texts, and a reworded text must keep them.
void checkMarks(int number, const std::string& text) {
    static const std::multimap<int, std::string> kMarks = {{20268, "[o]"}, {20307, "#"}, {20407, "#"},
                                                           {20420, "#"},   {20421, "#"}, {31079, "X"},
                                                           {31079, "Y"},   {32903, "N"}, {32907, "N"}};
    constexpr int kCountryHint = 32904;
    constexpr size_t kCountryHintPieces = 5;

    for (auto [mark, end] = kMarks.equal_range(number); mark != end; ++mark) {
        const auto first = text.find(mark->second);
        if (first == std::string::npos || first != text.rfind(mark->second))
            throw std::runtime_error("the text needs exactly one '" + mark->second + "'");
    }
    if (number == kCountryHint) {
        auto pieces = split(text, "|");
        std::erase(pieces, "");
        if (pieces.size() != kCountryHintPieces)
            throw std::runtime_error("the text needs five pieces between '|'");
    }
}

/// The game's XML reader drops an element's text if it is all blanks, unless it is a CDATA section.
std::string elementText(const std::string& text) {
    const bool onlyBlanks = !text.empty() && text.find_first_not_of(' ') == std::string::npos;
    return onlyBlanks ? "<![CDATA[" + text + "]]>" : escapeXml(text);
}

}  // namespace

void NumberedTexts::add(const std::vector<SourceLine>& file, Problems& problems) {
    for (const SourceLine& line : file) {
        problems.attempt(line.where, [&] {
            auto entry = parseLine(line.text);
            checkMarks(entry.first, entry.second);
            numbers_.claim(std::to_string(entry.first), line.where);
            texts_.insert(std::move(entry));
        });
    }
}

std::string NumberedTexts::xml() const {
    std::string xml = kXmlDeclaration + "<Literals>\n";
    for (const auto& [number, text] : texts_)
        xml +=
            "<Literal><Id>" + std::to_string(number) + "</Id><Value>" + elementText(text) + "</Value></Literal>\n";
    return xml + "</Literals>\n";
}

}  // namespace packer
