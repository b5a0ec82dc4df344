#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/source/Color.h"

namespace packer {

using Values = std::map<std::string, std::string, std::less<>>;

double toNumber(std::string_view text);
std::string toText(double number);
bool isTrue(std::string_view text);

/// The names an expression can use: its own values, then the colours of the palette, which it borrows.
class Scope {
public:
    explicit Scope(const Values& palette, Values values = {}) : palette_(&palette), values_(std::move(values)) {}

    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }
    void set(const std::string& name, double value) { set(name, toText(value)); }

    const std::string& text(std::string_view name) const;
    double number(std::string_view name) const { return toNumber(text(name)); }

    /// The colour that a value names, or the value itself if it names none.
    const std::string& resolved(const std::string& value) const;
    Color toColor(const std::string& value) const { return Color::parse(resolved(value)); }

private:
    const Values* palette_;
    Values values_;
};

}  // namespace packer
