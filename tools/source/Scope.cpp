/*
 * Converts between numbers and their text form and looks up names for expressions.
 */
#include "tools/source/Scope.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace packer {

double toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number, so "12px" fails. The parser accepts "inf" and "nan", hence
    // the last test.
    if (error != std::errc() || end != text.end() || !std::isfinite(number))
        throw std::runtime_error("'" + std::string(text) + "' is not a number");
    return number;
}

std::string toText(double number) {
    std::array<char, 32> digits{};
    // Adding zero turns -0 into 0.
    const double rounded = std::round(number * 1e5) / 1e5 + 0.0;
    const auto result = std::to_chars(digits.begin(), digits.end(), rounded, std::chars_format::general, 12);
    return {digits.begin(), result.ptr};
}

bool isTrue(std::string_view text) {
    // Only the empty text and exactly "0" are false; "0.0" is true.
    return !text.empty() && text != "0";
}

const std::string& Scope::text(std::string_view name) const {
    // The scope's own values are searched first and so hide palette colours of the same name.
    for (const Values* values : {&values_, palette_}) {
        if (const auto found = values->find(name); found != values->end())
            return found->second;
    }
    throw std::runtime_error("unknown name '" + std::string(name) + "'");
}

const std::string& Scope::resolved(const std::string& value) const {
    const auto found = palette_->find(value);
    return found == palette_->end() ? value : found->second;
}

}  // namespace packer
