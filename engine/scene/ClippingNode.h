#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil is or, inverted, only where it is not.
/// The stencil is placed like a child but is never shown.
class ClippingNode : public Node {
public:
    static Ref<ClippingNode> create(Node* stencil);

    Node* stencil() const { return stencil_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    /// Only stencil pixels more opaque than this count. At 1, the default, whole rectangles do.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

protected:
    void drawTree(Renderer& renderer) override;

private:
    Ref<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
