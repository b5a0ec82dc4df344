#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"

namespace engine {

class Node;

/// A colour and opacity that multiply what is drawn.
struct Tint {
    Color color{};
    std::uint8_t opacity = 255;

    constexpr Tint operator*(Tint other) const {
        return {{times(color.r, other.color.r), times(color.g, other.color.g), times(color.b, other.color.b)},
                times(opacity, other.opacity)};
    }
    static constexpr std::uint8_t times(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }
};

struct Paint {
    Tint tint{};  ///< On top of the node's own colour and opacity.
    Blend blend = Blend::Normal;
    bool grey = false;
};

/// Turns a tree of nodes into a `DrawList`, leaving out what cannot be seen. It needs no window.
/// Inside `Node::draw`, coordinates are the node's own and its colour and opacity already apply.
class Renderer {
public:
    /// What a node passes on to whatever it draws.
    struct Context {
        Transform transform;
        Tint tint;
    };

    /// The list is valid until the next call.
    const DrawList& record(Node& root, Size view, float pixelsPerPoint = 1);

    const Context& context() const { return context_; }
    void setContext(const Context& context) { context_ = context; }
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    bool isInView(const Rect& local) const;

    /// Stretches the picture over the rectangle; a negative width or height mirrors it.
    void drawPicture(const Picture& picture, const Rect& rect, const Paint& paint = {});
    /// The same for a rectangle given in a space that `placement` maps into the node's.
    void drawPicture(const Picture& picture, const Rect& rect, const Transform& placement, const Paint& paint);
    /// A triangle cut out of the picture, which lies at its own size with its corner on the origin.
    void drawPictureTriangle(const Picture& picture, const std::array<Point, 3>& corners);
    void fillRect(const Rect& rect, Tint tint = {});

    /// Until the matching pop, draws only within the upright bounds of the rectangle.
    void pushScissor(const Rect& rect);
    void popScissor();
    /// Until the matching pop, draws only where `shape` is more opaque than the threshold, or only elsewhere.
    void pushMask(Node& shape, float alphaThreshold, bool inverted);
    void popMask();

private:
    void addQuad(DrawState state, const Transform& transform, const Rect& rect, const Rect& texCoords, Pixel color);
    void addVertices(const DrawState& state, std::initializer_list<Vertex> vertices);
    DrawState stateFor(Texture* texture, bool grey) const;
    bool hidesEverything(const DrawState& state, const Transform& transform, const Rect& bounds) const;
    Rect visibleArea() const;

    DrawList list_;
    Context context_;
    float pixelsPerPoint_ = 1;
    std::vector<Rect> scissors_;
    StencilUse stencil_;
    std::vector<StencilUse> outerStencils_;
};

}  // namespace engine
