#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

/// The bubble that a screen shows while a finger rests on something. A new tip replaces the last one.
class UITips : public Layer {
public:
    /// A text, in a bubble that stands on the point.
    static void CreateTips(Point point, const std::string& text);
    /// A prepared node, in a bubble centred on the point.
    static void CreateTips(Point point, Node* content, Size size);
    static void HideTips();

private:
    static void show(Node* content, Size size, Point point, Point anchor);
};

}  // namespace kvor
