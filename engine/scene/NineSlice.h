#pragma once

#include <string>

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that stretches to its content size while its corners keep theirs.
class NineSlice : public Node {
public:
    /// `centre` is the part that stretches, from the picture's top-left corner; empty means the middle third.
    static Ref<NineSlice> create(const std::string& picture, Rect centre = {});
    static Ref<NineSlice> create(const std::string& picture, Rect centre, Size size);

protected:
    void draw(Renderer& renderer) override;

private:
    Picture picture_;
    Rect centre_;
};

}  // namespace engine
