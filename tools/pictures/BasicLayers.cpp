/*
 * Draws the layers shape, icon, text and ridge as SVG markup. findBasicLayer pairs a name with its
 * parameters and its draw function; the caller binds a call to those parameters in a scope that
 * also has the box, and passes that scope to the function. The markup is in the coordinates of the
 * box, with the origin at its top left. Icons and letters are drawn at a scale of their own and
 * then moved into place, and both get their outline from filledOverOutline.
 */
#include "tools/pictures/BasicLayers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/source/Expression.h"
#include "tools/source/Random.h"
#include "tools/source/SourceFile.h"

namespace packer {
namespace {

// Turns a colour parameter into an SVG paint. An empty value counts as "none", so callers need
// only compare with "none" to learn whether there is anything to draw. A url( reference passes
// through unchanged, and anything else has to be a colour that the scope can resolve.
std::string paint(const Scope& layer, std::string_view parameter) {
    const std::string& value = layer.text(parameter);
    if (value.empty() || value == "none")
        return "none";
    return value.starts_with("url(") ? value : layer.toColor(value).text();
}

std::string polygon(const std::vector<std::pair<double, double>>& corners) {
    std::string path;
    for (const auto& [x, y] : corners)
        path += (path.empty() ? "M" : "L") + toText(x) + " " + toText(y);
    return path + "z";
}

/// The room that an outline takes on each side.
double outlineWidth(const Scope& layer) {
    // Without an outline colour the width takes no room, so the default width=2 alone does not
    // shrink an icon or a text.
    return paint(layer, "outline") == "none" ? 0 : layer.number("width");
}

/// Fills a figure that will be scaled by `scale`, over its outline.
std::string filledOverOutline(const std::string& figure, const Scope& layer, double scale) {
    std::string markup;
    // A stroke is centred on the edge and the fill covers its inner half, hence twice the width.
    // The division undoes the later scaling: width 2 at scale 0.5 gives a stroke of 8, which
    // scales to 4 and shows 2.
    if (const double width = outlineWidth(layer); width > 0) {
        markup = element("g",
                         {{"fill", "none"},
                          {"stroke", paint(layer, "outline")},
                          {"stroke-width", 2 * width / scale},
                          {"stroke-linejoin", "round"}},
                         figure);
    }
    return markup + element("g", {{"fill", paint(layer, "fill")}}, figure);
}

std::string drawShape(const Scope& layer, const ArtSupplies&) {
    // The stroke stays inside the box.
    const double edge = paint(layer, "stroke") == "none" ? 0 : layer.number("width") / 2;
    const double right = layer.number("w") - edge;
    const double bottom = layer.number("h") - edge;
    // With larger corners, opposite cuts would cross. A box of 100 by 40 with a stroke of 2 has an
    // edge of 1, so a corner takes at most (39 - 1) / 2 = 19.
    const double largestCorner = (std::min(right, bottom) - edge) / 2;
    std::string figure;
    // A chamfer above 0 takes precedence, and `radius` is then ignored.
    if (const double cut = std::min(layer.number("chamfer"), largestCorner); cut > 0) {
        figure = element("path", {{"d", polygon({{edge + cut, edge},
                                                 {right - cut, edge},
                                                 {right, edge + cut},
                                                 {right, bottom - cut},
                                                 {right - cut, bottom},
                                                 {edge + cut, bottom},
                                                 {edge, bottom - cut},
                                                 {edge, edge + cut}})}});
    } else {
        // The inner max keeps the bounds of the clamp in order when the box is smaller than its
        // stroke.
        figure = element("rect", {{"x", edge},
                                  {"y", edge},
                                  {"width", right - edge},
                                  {"height", bottom - edge},
                                  {"rx", std::clamp(layer.number("radius"), 0.0, std::max(largestCorner, 0.0))}});
    }
    return element("g",
                   {{"fill", paint(layer, "fill")}, {"stroke", paint(layer, "stroke")}, {"stroke-width", 2 * edge}},
                   figure);
}

std::string drawIcon(const Scope& layer, const ArtSupplies& supplies) {
    const double width = layer.number("w");
    const double height = layer.number("h");
    // A box of 64 by 48 with an outline of 2 gives a side of 46. The minimum of 1 keeps the scale
    // above 0, because filledOverOutline divides by it.
    const double side = std::max(std::min(width, height) - outlineWidth(layer), 1.0);
    const double scale = side / IconSet::kSide;
    return transformed(translation((width - side) / 2, (height - side) / 2) + scaling(scale, scale),
                       filledOverOutline(supplies.icons.markup(layer.text("name")), layer, scale));
}

// The share of a line's spare room that goes to its left.
double alignmentShare(const std::string& align) {
    if (align != "left" && align != "center" && align != "right")
        throw std::runtime_error("align is left, center or right");
    return align == "left" ? 0 : align == "right" ? 1 : 0.5;
}

// Fits all lines with one common size. Outlines are measured in units of the font size, so a width
// times the size is a length in the box.
std::string drawText(const Scope& layer, const ArtSupplies& supplies) {
    constexpr double kLineHeight = 1.1;
    // A text that is too wide gets narrower letters, down to this share, before it gets smaller ones.
    constexpr double kNarrowest = 0.86;

    std::vector<Typeface::Outline> lines;
    double widest = 0;
    // The separator is a backslash followed by the letter n, as typed in the source, not a line
    // break.
    for (const std::string& line : split(layer.text("text"), "\\n")) {
        lines.push_back(supplies.typeface.outline(decodeUtf8(line), layer.number("spacing")));
        widest = std::max(widest, lines.back().width);
    }
    // Leaves before the divisions by `widest` when no line has any width.
    if (widest == 0)
        return {};

    const double margin = outlineWidth(layer);
    const double room = std::max(layer.number("w") - 2 * margin, 1.0);
    const double tallest = std::max(layer.number("h") - margin, 1.0) / (kLineHeight * lines.size());
    // Width may limit the size only after the letters are at their narrowest. With room 86, widest
    // 10 and font 12, the size is 86 / 8.6 = 10 and sizeAcross is 8.6: full height, 14% narrower.
    const double size = std::min({layer.number("font"), tallest, room / (widest * kNarrowest)});
    const double sizeAcross = std::min(size, room / widest);
    // Centres the capitals, not the whole line height: a single baseline lies half a capital's
    // height below the middle of the box. Each further line moves the first baseline up by half a
    // line height.
    double baseline = (layer.number("h") + size * (Typeface::kCapHeight - kLineHeight * (lines.size() - 1))) / 2;
    std::string markup;
    for (const Typeface::Outline& line : lines) {
        const double left = margin + (room - line.width * sizeAcross) * alignmentShare(layer.text("align"));
        markup += transformed(translation(left, std::round(baseline)) + scaling(sizeAcross, size),
                              filledOverOutline(element("path", {{"d", line.path}}), layer, size));
        baseline += size * kLineHeight;
    }
    return markup;
}

/// Heights from 0 to 1: random points, joined and then roughened by midpoint displacement.
std::vector<double> skyline(Random random, int peaks, double roughness) {
    constexpr int kRefinements = 5;
    std::vector<double> heights;
    // Odd points are peaks and even ones valleys, so the skyline starts and ends low.
    for (int i = 0; i <= 2 * peaks; ++i)
        heights.push_back(i % 2 ? random.between(0.45, 0.88) : random.between(0.1, 0.45));
    double reach = roughness * 0.4;
    // Each round doubles the segments and lowers the displacement: 4 peaks start with 9 points and
    // end with 8 * 32 + 1 = 257.
    for (int round = 0; round < kRefinements; ++round, reach *= 0.55) {
        std::vector<double> finer;
        const auto last = static_cast<int>(heights.size()) - 1;
        const auto at = [&](int i) { return heights[std::clamp(i, 0, last)]; };
        for (int i = 0; i < last; ++i) {
            const double straight = (at(i) + at(i + 1)) / 2;
            // A cubic midpoint through four neighbours, where at() repeats the end points.
            // Roughness 0 uses this smooth curve alone, and 1 or more uses the straight midpoint.
            const double curved = (9 * (at(i) + at(i + 1)) - at(i - 1) - at(i + 2)) / 16;
            finer.push_back(at(i));
            finer.push_back(std::lerp(curved, straight, std::min(roughness, 1.0)) + random.between(-reach, reach));
        }
        finer.push_back(heights.back());
        heights = std::move(finer);
    }
    return heights;
}

std::string drawRidge(const Scope& layer, const ArtSupplies&) {
    const double width = layer.number("w");
    const double height = layer.number("h");
    const std::vector<double> heights = skyline(Random(std::lround(layer.number("seed"))),
                                                std::max<int>(layer.number("peaks"), 1), layer.number("rough"));
    // The path starts with the two bottom corners, from right to left, then follows the skyline
    // from left to right; closing it draws the right side.
    std::vector<std::pair<double, double>> corners = {{width, height}, {0, height}};
    for (size_t i = 0; i < heights.size(); ++i)
        corners.emplace_back(width * i / (heights.size() - 1), height * (1 - std::clamp(heights[i], 0.0, 1.0)));
    return element("path", {{"d", polygon(corners)}, {"fill", paint(layer, "fill")}});
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned pointers
// stay valid.
const BasicLayer* findBasicLayer(const std::string& name) {
    static const std::map<std::string, BasicLayer> kLayers = {
        {"shape", {parseParameters("fill stroke width=1 radius=0 chamfer=0"), drawShape}},
        {"icon", {parseParameters("name fill=parchment outline width=2"), drawIcon}},
        {"text",
         {parseParameters("text fill=parchment outline width=2 font={h} align=center spacing=0"), drawText}},
        {"ridge", {parseParameters("fill seed=1 rough=.5 peaks=4"), drawRidge}},
    };
    const auto found = kLayers.find(name);
    return found == kLayers.end() ? nullptr : &found->second;
}

}  // namespace packer
