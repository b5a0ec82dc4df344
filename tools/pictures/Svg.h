#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "tools/source/Scope.h"

namespace packer {

struct Extent {
    double width = 0;
    double height = 0;
};

/// An attribute of an SVG element; one with an empty value is left out.
struct Attribute {
    Attribute(std::string_view name, std::string value) : name(name), value(std::move(value)) {}
    Attribute(std::string_view name, double value) : name(name), value(toText(value)) {}

    std::string_view name;
    std::string value;
};

std::string element(std::string_view tag, std::initializer_list<Attribute> attributes,
                    std::string_view content = {});
std::string transformed(const std::string& transform, std::string_view content);
std::string translation(double x, double y);
std::string scaling(double x, double y);

/// A whole document, with the definitions of the gradients that the content refers to.
std::string svgDocument(Extent size, const std::string& content);

}  // namespace packer
