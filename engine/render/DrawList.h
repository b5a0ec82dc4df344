#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Texture;

struct Vertex {
    Point position;  ///< In design points.
    Point texCoord;
    Pixel color;  ///< Premultiplied; with no alpha it adds light, so both blend modes share a batch.
};

enum class Shader : std::uint8_t { Solid, Textured, Grey, Mask };

/// How a batch uses the stencil buffer, in which every nested mask has one bit.
struct StencilUse {
    std::uint8_t writtenBit = 0;  ///< When set, the batch draws into this bit and leaves the colours alone.
    std::uint8_t testedBits = 0;
    std::uint8_t value = 0;  ///< What is written, or what the tested bits must be.
    float alphaThreshold = 0;

    bool operator==(const StencilUse&) const = default;
};

struct DrawState {
    Texture* texture = nullptr;
    Shader shader = Shader::Solid;
    bool blended = true;
    std::optional<Rect> scissor;
    StencilUse stencil;

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// One frame as triangles, cut into runs that need no change of state. Its textures last until the next step.
struct DrawList {
    Size view;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

}  // namespace engine
