#pragma once

#include <initializer_list>

#include "core/Engine.h"

namespace kvor {

/// Where a point of the design area lies in the window, which may be wider.
Point inDesignArea(Point point);
/// A side of the window's armoured frame, from the bottom up, with its trim: at x and facing inwards.
void addSideEdge(Node& screen, float x, Point anchor, const char* trim);

/// Moves `node` sideways so that it begins `gap` to the right of its sibling `previous`, whatever their anchors.
void placeAfter(Node& node, const Node& previous, float gap = 0);

/// Adds a node to the parent of `previous`, right after it and centred on the same line.
template <class T>
T* addAfter(const Node& previous, const Ref<T>& node, float gap = 0, Placement placement = {}) {
    placement.at = Point{0, previous.boundingBox().centre().y};
    placement.anchor = Anchor::Left;
    previous.parent()->add(node, placement);
    placeAfter(*node, previous, gap);
    return node;
}

/// A node that holds the parts side by side, as large as they are together and anchored at its centre.
Ref<Node> makeRow(std::initializer_list<Ref<Node>> parts, float gap = 0);

}  // namespace kvor
