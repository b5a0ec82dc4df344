#pragma once

#include <string>
#include <string_view>

#include "tools/source/Scope.h"

namespace packer {

/// A gradient's value is "url(#paint-KIND-COLOUR-COLOUR...)": the reference holds all it takes to define it.
constexpr std::string_view kGradientPrefix = "url(#paint-";

/// Replaces every {expression} in the text by its value.
std::string interpolate(std::string_view text, const Scope& scope);

/// The same for SVG, which knows nothing of the palette's names.
std::string interpolateMarkup(std::string_view text, const Scope& scope);

}  // namespace packer
