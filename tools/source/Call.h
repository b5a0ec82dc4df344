#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tools/source/Scope.h"

namespace packer {

/// Names and defaults, in the order in which unnamed arguments fill them.
using Parameters = std::vector<std::pair<std::string, std::string>>;

/// Reads words such as `fill` and `width=1`.
Parameters parseParameters(std::span<const std::string> words);
Parameters parseParameters(std::string_view declaration);

/// Splits "a,b" or "WxH" into its two parts; a single value stands for both.
std::pair<std::string, std::string> splitPair(const std::string& text, std::string_view separator);

/// The words of a layer, effect or voice with their expressions evaluated.
struct Call {
    std::vector<std::string> unnamed;
    Values named;

    Call(std::span<const std::string> words, const Scope& scope);

    /// Removes and returns the first unnamed word. `what` describes it for the error if there is none.
    std::string shift(std::string_view what);
    /// Removes and returns a named argument.
    std::string take(const std::string& name, std::string fallback = {});
    double takeNumber(const std::string& name, double fallback);
    bool takeFlag(std::string_view word);

    /// The scope extended by the parameters. An argument that fits none of them is an error.
    Scope bind(const Parameters& parameters, Scope scope) const;
    void expectNoMore() const;
};

}  // namespace packer
