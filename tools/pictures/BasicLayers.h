#pragma once

#include "tools/pictures/IconSet.h"
#include "tools/pictures/Svg.h"
#include "tools/pictures/Typeface.h"
#include "tools/source/Call.h"

namespace packer {

/// What pictures are drawn with besides shapes.
struct ArtSupplies {
    IconSet icons;
    Typeface typeface;
};

/// A layer that the packer draws itself. Its scope holds the parameters and the box, `w` and `h`.
struct BasicLayer {
    Parameters parameters;
    std::string (*draw)(const Scope&, const ArtSupplies&);
};

/// Null if there is none of this name.
const BasicLayer* findBasicLayer(const std::string& name);

}  // namespace packer
