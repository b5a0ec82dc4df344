/*
 * Draws the subtree between pushing and popping a mask; without a stencil it draws nothing or,
 * when inverted, the whole subtree unmasked.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

Ref<ClippingNode> ClippingNode::create(Node* stencil) {
    auto node = make<ClippingNode>();
    node->stencil_ = stencil;
    return node;
}

void ClippingNode::drawTree(Renderer& renderer) {
    if (!stencil_) {
        if (inverted_)
            Node::drawTree(renderer);
        return;
    }
    renderer.pushMask(*stencil_, alphaThreshold_, inverted_);
    Node::drawTree(renderer);
    renderer.popMask();
}

}  // namespace engine
