/*
 * Turns the layers of a design into an SVG document by recursion. compose() sets the state and
 * draws the top layers; drawLayer takes placement and effects out of a call and leaves the rest to
 * drawContent, which picks a basic layer, a scatter, a picture, an SVG file or a template.
 * Pictures and templates lead back to drawLayers. Each layer is drawn in its own box with the
 * origin at the top left, then moved into the box around it. State, id counter and depth belong to
 * the object, so threads must not share a Composer.
 */
#include "tools/pictures/Composer.h"

#include <algorithm>
#include <cmath>

#include "tools/source/Expression.h"
#include "tools/source/Random.h"

namespace packer {
namespace {

// A percentage refers to `whole`: "50%" of 80 is 40, while "50" is 50 whatever the whole.
double toLength(std::string_view text, double whole) {
    return text.ends_with('%') ? toNumber(text.substr(0, text.size() - 1)) * whole / 100 : toNumber(text);
}

/// Where a layer's box lies in the box around it.
struct Placement {
    Extent box;
    std::string transform;
};

Placement takePlacement(Call& call, Extent outer) {
    const auto [width, height] = splitPair(call.take("size", "100%"), "x");
    const auto [x, y] = splitPair(call.take("at", "50%"), ",");
    const double inset = toLength(call.take("inset", "0"), std::min(outer.width, outer.height));
    // The inset comes off both sides, so 100% of 200 with an inset of 10 is 180. The lower bound
    // keeps the box above zero when the inset uses it up.
    const Extent box{std::max(toLength(width, outer.width) - 2 * inset, 0.01),
                     std::max(toLength(height, outer.height) - 2 * inset, 0.01)};

    // SVG applies the last transform first: the box is centred on the origin, flipped, rotated and
    // then moved. So `at` names the centre of the box, and flips and rotation turn about that
    // point.
    std::string transform = translation(toLength(x, outer.width), toLength(y, outer.height));
    if (const double angle = call.takeNumber("rotate", 0); angle != 0)
        transform += "rotate(" + toText(angle) + ")";
    if (const std::string flip = call.take("flip"); !flip.empty())
        transform +=
            scaling(flip.find('x') == std::string::npos ? 1 : -1, flip.find('y') == std::string::npos ? 1 : -1);
    return {box, transform + translation(-box.width / 2, -box.height / 2)};
}

/// Filter effects that put a blurred, coloured copy of the figure behind it.
std::string halo(const std::string& color, double blur, double drop) {
    // An effect without `in` works on the result before it, so the order matters: the flood is cut
    // to the blurred shape, and the source is then laid over it.
    return element("feGaussianBlur", {{"in", "SourceAlpha"}, {"stdDeviation", blur}}) +
           element("feOffset", {{"dy", drop}, {"result", "blurred"}}) +
           element("feFlood", {{"flood-color", color}}) +
           element("feComposite", {{"in2", "blurred"}, {"operator", "in"}}) +
           element("feComposite", {{"in", "SourceGraphic"}});
}

}  // namespace

std::string Composer::compose(const Design& design) {
    // Has to come before scopeFor, which reads the state.
    state_ = design.state;
    std::string content = drawLayers(design.layers, scopeFor(design.size, design.variables));
    if (state_ == "pressed") {
        const auto [width, height] = design.size;
        // A pressed picture shrinks about its centre by 3 units along its longer side, but by no
        // more than 6%: a side of 100 gives 0.97, and one of 30 gives 0.94.
        const double scale = std::max(0.94, 1 - 3 / std::max(width, height));
        content = transformed(
            translation(width * (1 - scale) / 2, height * (1 - scale) / 2) + scaling(scale, scale), content);
    }
    return svgDocument(design.size, content);
}

Scope Composer::scopeFor(Extent box, Values variables) const {
    Scope scope(script_.palette, std::move(variables));
    scope.set("w", box.width);
    scope.set("h", box.height);
    scope.set("state", state_);
    return scope;
}

std::string Composer::drawLayers(const std::vector<Step>& layers, const Scope& scope) {
    // Templates and pictures can refer to themselves, so the guard works on a depth that all
    // nested calls share.
    const NestingGuard guard(depth_);
    std::string markup;
    for (const Step& layer : layers) {
        markup += atLine(layer.where, [&] {
            return layer.words.empty() ? interpolateMarkup(layer.markup, scope) : drawLayer(layer, scope);
        });
    }
    return markup;
}

std::string Composer::drawLayer(const Step& layer, const Scope& scope) {
    Call call(layer.words, scope);
    // Decided first, so a layer that is switched off is not even looked up by name.
    if (!isTrue(call.take("if", "1")))
        return {};
    const std::string name = call.shift("a layer");
    const auto [box, transform] = takePlacement(call, {scope.number("w"), scope.number("h")});
    const std::string opacity = call.named.contains("opacity") ? toText(call.takeNumber("opacity", 1)) : "";
    const std::string clip = call.take("clip");
    const std::string glow = call.take("glow");
    const double blur = call.takeNumber("blur", 0);
    const double shadow = call.takeNumber("shadow", 0);

    // By now the placement and effect arguments have been taken, and what remains is for the layer
    // itself.
    std::string markup = drawContent(name, std::move(call), box, layer.where);
    // The order matters: glow and shadow come after the clip, so they follow the clipped shape and
    // are not cut off by it. The shadow comes last and falls behind the glow too.
    if (!clip.empty())
        markup = clipped(markup, toNumber(clip), box);
    if (blur > 0)
        markup = filtered(markup, element("feGaussianBlur", {{"stdDeviation", blur}}), blur, box);
    if (!glow.empty()) {
        const double reach = std::clamp(std::min(box.width, box.height) / 12, 2.0, 8.0);
        markup = filtered(markup, halo(scope.toColor(glow).text(), reach, 0), reach, box);
    }
    if (shadow > 0)
        markup = filtered(markup, halo("#000000b0", shadow * 0.7, shadow * 0.7), shadow, box);
    return element("g", {{"transform", transform}, {"opacity", opacity}}, markup);
}

std::string Composer::drawContent(const std::string& name, Call call, Extent box, const Location& where) {
    // Basic layers are tried first, so a template with the name of one is not reached from here.
    if (const BasicLayer* basic = findBasicLayer(name))
        return basic->draw(call.bind(basic->parameters, scopeFor(box)), supplies_);
    if (name == "scatter")
        return drawScatter(std::move(call), box, where);
    if (name == "picture")
        return drawPicture(call.bind({{"name", ""}}, scopeFor(box)).text("name"), box);
    if (name == "svg") {
        const std::string file = call.bind({{"file", ""}}, scopeFor(box)).text("file");
        // The file is sought beside the source that names it. What precedes its svg element, such
        // as an XML declaration, is dropped because the markup goes inside another document.
        const std::string document = readFile(std::filesystem::path(where.file).parent_path() / file);
        // Inside an element of the box's size, a document that has only a viewBox fills the box.
        return element("svg", {{"width", box.width}, {"height", box.height}},
                       document.substr(std::min(document.find("<svg"), document.size())));
    }
    const auto found = script_.templates.find(name);
    if (found == script_.templates.end())
        throw std::runtime_error("unknown layer '" + name + "'");
    return drawLayers(found->second.steps, call.bind(found->second.parameters, scopeFor(box)));
}

// Draws the picture at its own size and stretches it to the box, each direction by its own factor.
// Its scope gets the state of the picture being composed, not the one in its own design.
std::string Composer::drawPicture(const std::string& name, Extent box) {
    const auto found = designs_.find(name);
    if (found == designs_.end())
        throw std::runtime_error("unknown picture '" + name + "'");
    const Design& design = found->second;
    return transformed(scaling(box.width / design.size.width, box.height / design.size.height),
                       drawLayers(design.layers, scopeFor(design.size, design.variables)));
}

std::string Composer::drawScatter(Call call, Extent box, const Location& where) {
    const std::string name = call.shift("a layer to scatter");
    const double count =
        call.named.contains("count") ? call.takeNumber("count", 0) : toNumber(call.shift("a count"));
    Random random(std::lround(call.takeNumber("seed", 1)));
    const double smallest = call.takeNumber("min", 20);
    const double largest = call.takeNumber("max", 40);
    std::string markup;
    // From the top down and growing, so that near copies cover far ones. The golden ratio spreads them across.
    double across = random.between(0, 1);
    for (int i = 0; i < count; ++i) {
        // Each copy keeps to its own strip of the height: with 4 copies, the second lands between
        // 0.25 and 0.5.
        const double down = (i + random.between(0, 1)) / count;
        // The shares 0.6 and 0.4 add up to 1, so sizes stay within the range. With 20 and 40, a
        // copy at the top is 20 to 28 large and one at the bottom 32 to 40.
        const double side = std::lerp(smallest, largest, 0.6 * down + random.between(0, 0.4));
        across = std::fmod(across + 0.618 + random.between(-0.12, 0.12), 1);
        // The point is the centre of the copy, so copies may reach over the edge of the box. The
        // call is passed by value, which leaves it whole for the next copy.
        markup += transformed(translation(across * box.width - side / 2, down * box.height - side / 2),
                              drawContent(name, call, {side, side}, where));
    }
    return markup;
}

std::string Composer::clipped(const std::string& content, double radius, Extent box) {
    const std::string id = newId();
    const double corner = std::min({radius, box.width / 2, box.height / 2});
    return element("clipPath", {{"id", id}},
                   element("rect", {{"width", box.width}, {"height", box.height}, {"rx", corner}})) +
           element("g", {{"clip-path", "url(#" + id + ")"}}, content);
}

std::string Composer::filtered(const std::string& content, const std::string& effects, double reach, Extent box) {
    const std::string id = newId();
    // A Gaussian blur has all but faded at three deviations, so a blur of 2 gets a margin of 10. A
    // shadow needs 0.7 * 3 + 0.7 = 2.8 times its reach.
    const double margin = 3 * reach + 4;
    return element("filter",
                   {{"id", id},
                    {"filterUnits", "userSpaceOnUse"},
                    {"x", -margin},
                    {"y", -margin},
                    {"width", box.width + 2 * margin},
                    {"height", box.height + 2 * margin}},
                   effects) +
           element("g", {{"filter", "url(#" + id + ")"}}, content);
}

}  // namespace packer
