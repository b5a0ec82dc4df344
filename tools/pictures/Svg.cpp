/*
 * Builds SVG as plain text, with element as the base for the other helpers. Content refers to a
 * gradient by an id that spells out its kind and colours, so nothing has to register it:
 * svgDocument searches the finished content for such ids and writes the definitions from them.
 */
#include "tools/pictures/Svg.h"

#include <set>

#include "tools/source/Expression.h"
#include "tools/source/SourceFile.h"

namespace packer {
namespace {

std::string gradientDefinition(const std::string& id) {
    constexpr size_t kFirstColor = 2;
    const std::vector<std::string> parts = split(id, "-");
    std::string stops;
    for (size_t i = kFirstColor; i < parts.size(); ++i) {
        // Stops are spread evenly: three colours get the offsets 0, 0.5 and 1. The divisor is the
        // number of colours less one, so an id needs at least two.
        const double offset = static_cast<double>(i - kFirstColor) / (parts.size() - kFirstColor - 1);
        stops += element("stop", {{"offset", offset}, {"stop-color", "#" + parts[i]}});
    }
    if (parts[1] == "radial")
        return element("radialGradient", {{"id", id}}, stops);
    // A "hgrad" ends at (1, 0) and runs from left to right; other linear kinds end at (0, 1) and
    // run downwards.
    const double across = parts[1] == "hgrad";
    return element("linearGradient", {{"id", id}, {"x2", across}, {"y2", 1 - across}}, stops);
}

}  // namespace

// Values and content are inserted without escaping, so they must already be valid XML.
std::string element(std::string_view tag, std::initializer_list<Attribute> attributes, std::string_view content) {
    std::string text = "<" + std::string(tag);
    for (const Attribute& attribute : attributes) {
        if (!attribute.value.empty())
            text.append(" ").append(attribute.name).append("=\"").append(attribute.value).append("\"");
    }
    return text.append(">").append(content).append("</").append(tag).append(">");
}

std::string transformed(const std::string& transform, std::string_view content) {
    return element("g", {{"transform", transform}}, content);
}

std::string translation(double x, double y) {
    return "translate(" + toText(x) + " " + toText(y) + ")";
}

std::string scaling(double x, double y) {
    return "scale(" + toText(x) + " " + toText(y) + ")";
}

std::string svgDocument(Extent size, const std::string& content) {
    std::set<std::string> ids;
    // After each prefix the id is taken from behind the next '#' up to the ')'. The set gives a
    // gradient one definition, however often it is used.
    for (size_t at = 0; (at = content.find(kGradientPrefix, at)) != std::string::npos;) {
        at = content.find('#', at) + 1;
        ids.insert(content.substr(at, content.find(')', at) - at));
    }
    std::string definitions;
    for (const std::string& id : ids)
        definitions += gradientDefinition(id);
    return element("svg",
                   {{"xmlns", "http://www.w3.org/2000/svg"},
                    {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                    {"width", size.width},
                    {"height", size.height},
                    {"color-interpolation-filters", "sRGB"}},
                   element("defs", {}, definitions) + content);
}

}  // namespace packer
