/*
 * Provides the string helpers of GlobalData: charset conversion, replacement, escaped lists, and
 * number parsing and formatting. addSymbol escapes a value before it is joined into a list, splite
 * then passes over escaped separators, and removeSymbol strips the backslashes, which splite
 * leaves in its pieces. Failed conversions give empty text and unparsable numbers give 0, so
 * callers cannot tell these from real empty or zero input.
 */
#include <iconv.h>

#include <charconv>
#include <limits>

#include "core/GlobalData.h"

namespace kvor {

namespace {

/// The backslash comes first, so that those added for the others are not doubled.
constexpr std::string_view kEscaped = "\\[]{}'\":,";
constexpr std::string_view kLineEnds = "\n\r";

std::string convert(std::string_view source, const char* from, const char* to) {
    // A two-byte GBK character takes at most three bytes in UTF-8, so three output bytes per input
    // byte are ample.
    constexpr std::size_t kMaxGrowth = 3;

    const iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return {};
    std::string input(source);
    std::string output(input.size() * kMaxGrowth, '\0');
    char* in = input.data();
    char* out = output.data();
    std::size_t inLeft = input.size();
    std::size_t outLeft = output.size();
    const bool failed = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
    iconv_close(converter);
    // outLeft counts the unused tail: two ASCII bytes get a buffer of 6, leave 4 and so yield 2.
    // One invalid sequence discards the whole result, including what was already converted.
    output.resize(failed ? 0 : output.size() - outLeft);
    return output;
}

template <class Integer>
Integer parseLeadingDigits(std::string_view decimal) {
    decimal.remove_prefix(std::min(decimal.find_first_not_of(" \t\n\v\f\r"), decimal.size()));
    // from_chars rejects a leading plus, so it is dropped here. "+-5" keeps its plus and parses as
    // 0, not -5.
    if (decimal.starts_with('+') && !decimal.starts_with("+-"))
        decimal.remove_prefix(1);
    Integer value = 0;
    // An out-of-range number leaves value untouched, hence the clamp to the type's limit on the
    // side of its sign.
    if (std::from_chars(decimal.data(), decimal.data() + decimal.size(), value).ec ==
        std::errc::result_out_of_range)
        return decimal.starts_with('-') ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
    return value;
}

}  // namespace

std::string GlobalData::GBKToUTF8(std::string_view gbk) {
    return convert(gbk, "gbk", "utf-8");
}

std::string GlobalData::UTF8ToGBK(std::string_view utf8) {
    return convert(utf8, "utf-8", "gbk");
}

void GlobalData::FindReplace(std::string& subject, std::string_view from, std::string_view to) {
    if (from.empty())
        return;
    // The search resumes behind the inserted text; otherwise replacing "," with "\," would find
    // its own comma forever.
    for (auto at = subject.find(from); at != std::string::npos; at = subject.find(from, at + to.size()))
        subject.replace(at, from.size(), to);
}

std::string GlobalData::ReplaceString(std::string subject, std::string_view from, std::string_view to) {
    FindReplace(subject, from, to);
    logInfo("%s", subject.c_str());
    return subject;
}

void GlobalData::addSymbol(std::string& value) {
    for (const char symbol : kEscaped)
        FindReplace(value, std::string{symbol}, std::string{'\\', symbol});
    // Otherwise the separator that follows the value would read as escaped.
    if (value.ends_with('\\'))
        value += ' ';
}

void GlobalData::removeSymbol(std::string& value) {
    for (const std::string_view symbols : {kEscaped, kLineEnds}) {
        for (const char symbol : symbols)
            FindReplace(value, std::string{'\\', symbol}, std::string{symbol});
    }
}

std::vector<std::string> GlobalData::splite(std::string_view list, std::string_view separator) {
    const auto nextSeparator = [&](std::size_t from) {
        auto at = separator.empty() ? std::string_view::npos : list.find(separator, from);
        // In "a\,b,c" the comma at 2 follows a backslash and is skipped, so the pieces are "a\,b"
        // and "c".
        while (at != std::string_view::npos && at > 0 && list[at - 1] == '\\')
            at = list.find(separator, at + separator.size());
        return std::min(at, list.size());
    };
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = nextSeparator(start);
        // Empty pieces are dropped: "1,,2" gives two pieces, so a piece's index need not match its
        // field's position.
        if (end > start)
            pieces.emplace_back(list.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

int GlobalData::vercmp(std::string_view a, std::string_view b) {
    const auto numbersOf = [](std::string_view version) {
        std::vector<int> numbers;
        for (const std::string& piece : splite(version, "."))
            numbers.push_back(string2int(piece));
        return numbers;
    };
    const std::vector<int> first = numbersOf(a);
    const std::vector<int> second = numbersOf(b);
    if (first == second)
        return 0;
    // Vectors compare number by number, so "1.10" beats "1.9"; after an equal start the longer one
    // wins, as "1.2.0" does over "1.2".
    return first > second ? 1 : -1;
}

std::string GlobalData::NumberToString(int amount) {
    constexpr int kLargestInFull = 999999;
    constexpr int kUnit = 10000;
    // The division truncates: 999999 is written in full, while 1239999 becomes 123 and the unit
    // text.
    return amount > kLargestInFull ? int2string(amount / kUnit) + text(Text::TenThousands) : int2string(amount);
}

std::string GlobalData::ToScienceNumber(int amount) {
    constexpr std::size_t kGroup = 3;
    std::string digits = int2string(amount);
    const std::size_t sign = amount < 0 ? 1 : 0;
    // Working from the right keeps earlier positions valid: 1234567 becomes "1234,567", then
    // "1,234,567". Counting the sign keeps -123 from becoming "-,123".
    for (std::size_t end = digits.size(); end > sign + kGroup; end -= kGroup)
        digits.insert(end - kGroup, 1, ',');
    return digits;
}

int GlobalData::string2int(std::string_view decimal) {
    return parseLeadingDigits<int>(decimal);
}

std::int64_t GlobalData::string2int64(std::string_view decimal) {
    return parseLeadingDigits<std::int64_t>(decimal);
}

}  // namespace kvor
