/*
 * Places nodes sideways: at the window's edge offset, after a sibling, or together in a row.
 */
#include "core/widgets/Layout.h"

#include "core/GlobalData.h"

namespace kvor {

Point inDesignArea(Point point) {
    return point + Point{game().edgeOffset, 0};
}

void placeAfter(Node& node, const Node& previous, float gap) {
    // Keeps the distance between position and left edge: a node at 50 that begins at 30, put 10
    // after an end at 100, moves to 130 and begins at 110.
    node.setPositionX(node.position().x + previous.boundingBox().maxX() + gap - node.boundingBox().minX());
}

Ref<Node> makeRow(std::initializer_list<Ref<Node>> parts, float gap) {
    float height = 0;
    for (const auto& part : parts)
        height = std::max(height, part->boundingBox().size.height);

    auto row = Node::create();
    // Cancels the gap before the first part, which so begins at 0.
    float right = -gap;
    for (const auto& part : parts) {
        row->add(part, {.at = {right + gap, height / 2}, .anchor = Anchor::Left});
        right = part->boundingBox().maxX();
    }
    row->setContentSize({std::max(right, 0.f), height});
    row->setAnchor(Anchor::Centre);
    return row;
}

}  // namespace kvor
