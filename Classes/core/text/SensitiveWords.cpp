/*
 * Checks player names and masks chat lines against one word table. The constructor sorts the words
 * into two lists; a match refuses a name outright, while a chat line is kept with the word starred
 * out. DeleteInstence invalidates pointers from GetInstence, whose next call loads the table
 * again.
 */
#include "core/text/SensitiveWords.h"

#include "core/GlobalData.h"
#include "core/tables/TableFile.h"

namespace kvor {

namespace {

constexpr auto kFile = "xml/SubtleCode.xml";

enum class Scope { Everywhere = 0, Names = 1, Chat = 2 };

std::unique_ptr<SensitiveWords> instance;

bool isLetterOrDigit(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool hasHighBit(char byte) {
    return static_cast<unsigned char>(byte) >= 0x80;
}

bool hasOnlyNameCharacters(const std::string& name) {
    const std::string gbk = GlobalData::UTF8ToGBK(name);
    // An empty result for a non-empty name means that the conversion failed, so such a name is
    // refused.
    if (gbk.empty())
        return name.empty();
    for (std::size_t at = 0; at < gbk.size(); ++at) {
        // Two high-bit bytes in a row count as one character and are stepped over together.
        if (hasHighBit(gbk[at]) && at + 1 < gbk.size() && hasHighBit(gbk[at + 1]))
            ++at;
        else if (!isLetterOrDigit(gbk[at]))
            return false;
    }
    return true;
}

std::string maskFor(const std::string& word) {
    constexpr std::size_t kLongestMask = 3;
    // The mask follows the GBK length: a two-byte character gives "**", and two of them, four
    // bytes, are capped at "***". An unconvertible word has length 0 and takes the longest mask.
    const std::size_t bytes = GlobalData::UTF8ToGBK(word).size();
    return std::string(bytes == 0 ? kLongestMask : std::min(bytes, kLongestMask), '*');
}

}  // namespace

SensitiveWords* SensitiveWords::GetInstence() {
    if (!instance)
        instance = std::make_unique<SensitiveWords>();
    return instance.get();
}

void SensitiveWords::DeleteInstence() {
    instance.reset();
}

SensitiveWords::SensitiveWords() {
    const TableFile file = TableFile::scrambled(kFile);
    if (!file.isReadable())
        logError("Cannot read the table %s", kFile);
    for (const TableRow& row : file.rows("SubtleCode")) {
        const std::string word = row.text("Code");
        // A row without a type reads as 0, which puts its word in both lists.
        const auto scope = static_cast<Scope>(row.number("Type"));
        if (word.empty())
            continue;
        if (scope == Scope::Everywhere || scope == Scope::Names)
            barredInNames_.push_back(word);
        if (scope == Scope::Everywhere || scope == Scope::Chat)
            maskedInChat_.push_back(word);
    }
}

bool SensitiveWords::IsNameLegal(const std::string& name) const {
    const auto isInName = [&name](const std::string& word) { return name.find(word) != std::string::npos; };
    return hasOnlyNameCharacters(name) && std::ranges::none_of(barredInNames_, isInName);
}

std::string SensitiveWords::TransForm(const std::string& line) const {
    std::string masked = line;
    std::erase(masked, ' ');
    bool found = false;
    for (const std::string& word : maskedInChat_) {
        if (masked.find(word) == std::string::npos)
            continue;
        // Later words are sought in the already masked line, so the table's order can affect the
        // result.
        GlobalData::FindReplace(masked, word, maskFor(word));
        found = true;
    }
    return found ? masked : line;
}

}  // namespace kvor
