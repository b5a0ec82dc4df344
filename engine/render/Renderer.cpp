/*
 * Walks a node tree and records triangles into one list of vertices, cut into batches wherever the
 * draw state changes. Nodes call back into the drawing methods, which multiply in the current
 * context and skip pictures and rectangles outside the visible area. Scissors and masks are stacks
 * that a new recording does not reset, so a push needs its pop before the walk ends.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Below this many window pixels per texture pixel, linear filtering skips pixels and a halved texture looks better.
constexpr float kHalvingScale = 0.45f;
constexpr int kMaxHalvings = 2;
// Turning blending off ends a batch, which pays only for something large: in square points.
constexpr float kLargeArea = 200 * 200;
constexpr Pixel kWhite{255, 255, 255, 255};

Pixel vertexColor(Tint tint, Blend blend) {
    // Colours are premultiplied by the opacity. Under premultiplied blending an alpha of zero
    // hides nothing behind it, so the colour is simply added: additive white at opacity 128 gives
    // 128, 128, 128 and alpha 0.
    return {Tint::times(tint.color.r, tint.opacity), Tint::times(tint.color.g, tint.opacity),
            Tint::times(tint.color.b, tint.opacity), blend == Blend::Additive ? std::uint8_t{0} : tint.opacity};
}

float areaOf(Size size) {
    return std::abs(size.width * size.height);
}

Rect intersection(const Rect& a, const Rect& b) {
    // Rectangles that do not overlap give a size of zero, not a negative one.
    const Point corner{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
    return {corner,
            {std::max(std::min(a.maxX(), b.maxX()) - corner.x, 0.f),
             std::max(std::min(a.maxY(), b.maxY()) - corner.y, 0.f)}};
}

/// Its origin belongs to the picture's bottom-left corner, so its height is negative.
Rect texCoordsOf(const Rect& area, Size texture) {
    // In a texture of 100 by 100, an area at (10, 20) of 30 by 40 gives the origin (0.1, 0.6) and
    // the size (0.3, -0.4), so its top edge comes out at 0.2.
    return {area.minX() / texture.width, area.maxY() / texture.height, area.size.width / texture.width,
            -area.size.height / texture.height};
}

Texture& textureForScale(Texture& whole, float scale) {
    Texture* texture = &whole;
    // A scale of 0.3 becomes 0.6 after one halving and stops there; 0.2 becomes 0.4 and then 0.8
    // after two.
    for (int i = 0; i < kMaxHalvings && scale < kHalvingScale; ++i, scale *= 2)
        texture = &texture->halved();
    return *texture;
}

}  // namespace

const DrawList& Renderer::record(Node& root, Size view, float pixelsPerPoint) {
    list_.view = view;
    list_.vertices.clear();
    list_.batches.clear();
    context_ = {};
    pixelsPerPoint_ = pixelsPerPoint;
    root.visit(*this);
    return list_;
}

Rect Renderer::visibleArea() const {
    return scissors_.empty() ? Rect{{}, list_.view} : scissors_.back();
}

bool Renderer::isInView(const Rect& local) const {
    return context_.transform.bounds(local).intersects(visibleArea());
}

DrawState Renderer::stateFor(Texture* texture, bool grey) const {
    DrawState state{.texture = texture, .scissor = {}, .stencil = stencil_};
    if (!scissors_.empty())
        state.scissor = scissors_.back();
    if (texture)
        state.shader = grey ? Shader::Grey : Shader::Textured;
    // Comes last because writing a mask overrides the choice between grey and textured.
    if (texture && stencil_.writtenBit != 0)
        state.shader = stencil_.alphaThreshold < 1 ? Shader::Mask : Shader::Solid;
    return state;
}

void Renderer::drawPicture(const Picture& picture, const Rect& rect, const Paint& paint) {
    drawPicture(picture, rect, Transform{}, paint);
}

void Renderer::drawPicture(const Picture& picture, const Rect& rect, const Transform& placement,
                           const Paint& paint) {
    const Tint tint = context_.tint * paint.tint;
    const Transform transform = context_.transform * placement;
    if (!picture || tint.opacity == 0 || areaOf(rect.size) == 0 ||
        !transform.bounds(rect).intersects(visibleArea()))
        return;
    const auto stretchOf = [](Point axis, float shown, float source) {
        return std::sqrt(axis.x * axis.x + axis.y * axis.y) * std::abs(shown / source);
    };
    // The larger stretch decides, so a picture squeezed in one direction only keeps its detail in
    // the other.
    const float scale = std::max(stretchOf(transform.xAxis, rect.size.width, picture.size().width),
                                 stretchOf(transform.yAxis, rect.size.height, picture.size().height));
    Texture& texture = textureForScale(*picture.texture, scale * pixelsPerPoint_);
    addQuad(stateFor(&texture, paint.grey), transform, rect, texCoordsOf(picture.area, texture.size()),
            vertexColor(tint, paint.blend));
}

void Renderer::drawPictureTriangle(const Picture& picture, const std::array<Point, 3>& corners) {
    if (!picture)
        return;
    // Corners count upwards from the picture's bottom edge while texture rows count downwards, so
    // y is subtracted from the area's lower edge.
    const Size texture = picture.texture->size();
    const auto vertexAt = [&](Point corner) {
        return Vertex{
            context_.transform.apply(corner),
            {(picture.area.minX() + corner.x) / texture.width, (picture.area.maxY() - corner.y) / texture.height},
            vertexColor(context_.tint, Blend::Normal)};
    };
    addVertices(stateFor(picture.texture, false),
                {vertexAt(corners[0]), vertexAt(corners[1]), vertexAt(corners[2])});
}

void Renderer::fillRect(const Rect& rect, Tint tint) {
    tint = context_.tint * tint;
    if (tint.opacity > 0 && isInView(rect))
        addQuad(stateFor(nullptr, false), context_.transform, rect, {}, vertexColor(tint, Blend::Normal));
}

void Renderer::addQuad(DrawState state, const Transform& transform, const Rect& rect, const Rect& texCoords,
                       Pixel color) {
    // An opaque colour on an opaque texture, or on none, can do without blending. A quad of 200 by
    // 200 points reaches the limit and is drawn unblended; one of 199 by 200 does not. If the quad
    // covers the whole view, everything recorded so far is dropped.
    if (color.a == kWhite.a && (!state.texture || state.texture->isKnownOpaque())) {
        const Rect bounds = transform.bounds(rect);
        state.blended = areaOf(bounds.size) < kLargeArea;
        if (hidesEverything(state, transform, bounds)) {
            list_.vertices.clear();
            list_.batches.clear();
        }
    }
    const auto vertexAt = [&](float across, float up) {
        return Vertex{transform.apply(rect.origin + rect.size.at(across, up)),
                      texCoords.origin + texCoords.size.at(across, up), color};
    };
    const Vertex bottomRight = vertexAt(1, 0);
    const Vertex topLeft = vertexAt(0, 1);
    addVertices(state, {vertexAt(0, 0), bottomRight, topLeft, topLeft, bottomRight, vertexAt(1, 1)});
}

bool Renderer::hidesEverything(const DrawState& state, const Transform& transform, const Rect& bounds) const {
    // The bounds match the quad itself only when it is neither turned nor skewed. A scissor or
    // mask could leave part of the view uncovered. For an upright quad, holding two opposite
    // corners of the view means holding all of it.
    const bool upright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    return upright && !state.scissor && outerStencils_.empty() && bounds.contains({}) &&
           bounds.contains(list_.view.at(1, 1));
}

void Renderer::addVertices(const DrawState& state, std::initializer_list<Vertex> vertices) {
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    if (list_.batches.empty() || list_.batches.back().state != state)
        list_.batches.push_back({state, static_cast<int>(list_.vertices.size())});
    list_.vertices.insert(list_.vertices.end(), vertices);
    list_.batches.back().vertexCount += static_cast<int>(vertices.size());
}

void Renderer::pushScissor(const Rect& rect) {
    scissors_.push_back(intersection(context_.transform.bounds(rect), visibleArea()));
}

void Renderer::popScissor() {
    scissors_.pop_back();
}

void Renderer::pushMask(Node& shape, float alphaThreshold, bool inverted) {
    const StencilUse outer = stencil_;
    // The tested bits are a run of low ones, so adding one gives the next free bit: 0 gives 1, 1
    // gives 2, 3 gives 4.
    const auto bit = static_cast<std::uint8_t>(outer.testedBits + 1);
    const std::uint8_t none = 0;
    // Must come before the quad below: the stack being non-empty stops that quad, which is meant
    // for the stencil, from clearing the list.
    outerStencils_.push_back(outer);

    // The visible area is first filled with the value for outside the shape, then the shape writes
    // the opposite one. Inverting swaps the two.
    stencil_ = {.writtenBit = bit, .value = inverted ? bit : none};
    addQuad(stateFor(nullptr, false), {}, visibleArea(), {}, kWhite);
    stencil_ = {.writtenBit = bit, .value = inverted ? none : bit, .alphaThreshold = alphaThreshold};
    shape.visit(*this);

    // What follows must pass this mask and the outer ones: with bit 1 outside and bit 2 here, both
    // bits of 3 must be set.
    const auto allBits = static_cast<std::uint8_t>(outer.testedBits | bit);
    stencil_ = {.testedBits = allBits, .value = allBits};
}

void Renderer::popMask() {
    stencil_ = outerStencils_.back();
    outerStencils_.pop_back();
}

}  // namespace engine
