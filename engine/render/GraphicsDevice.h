#pragma once

#include <map>
#include <memory>

#include "engine/render/DrawList.h"

namespace engine {

/// Draws with OpenGL ES 2 into the current context, which must outlive it and frees what it made.
class GraphicsDevice : public std::enable_shared_from_this<GraphicsDevice> {
public:
    GraphicsDevice();

    /// Clears the window and stretches the list's view over the viewport, given in pixels from the bottom-left.
    void draw(const DrawList& list, const Rect& viewport);
    Image readPixels(Size size) const;

    unsigned createTexture(Image image);
    void bindTexture(unsigned handle);
    void patchBoundTexture(int x, int y, Image image);
    void deleteTexture(unsigned handle);

private:
    struct Program {
        unsigned handle = 0;
        int viewScale = -1;
        int alphaThreshold = -1;
    };

    const Program& program(Shader shader);
    void useShader(const DrawState& state, Size view);

    std::map<Shader, Program> programs_;
};

}  // namespace engine
