#pragma once

#include <string>

#include "engine/widgets/LayoutButton.h"
#include "engine/widgets/TouchGroup.h"

namespace engine {

/// A piece of a screen built from a layout file: a node whose children are tagged touch groups.
///
///     {"groups": [{"tag": 10003, "name": "Details", "widgets": [
///         {"type": "image", "picture": "panel.png", "at": [480, 320], "size": [800, 500], "children": [
///             {"type": "label", "name": "Title", "text": "", "fontSize": 28, "at": [400, 470]}]}]}]}
///
/// Every widget may have "name", "tag", "at" [x, y] (from its parent's bottom-left corner), "anchor" [x, y],
/// "z", "scale", "rotation", "color" [r, g, b], "opacity", "visible" and "children". By "type":
///
///     "panel"      Node          "size"
///     "image"      Sprite        "picture"; with "size" a NineSlice, whose "centre" [x, y, w, h] stretches
///     "label"      Label         "text", "fontSize"; optional "size" (wraps), "align" left|centre|right
///     "button"     LayoutButton  "picture"; optional "pressed", "disabled", and a caption "text", "fontSize"
///     "dragPanel"  Node          "size", "innerSize"; its children scroll vertically, from the top
///
/// Panels and drag panels are anchored at their bottom-left corner, the others at their centre.
class Layout : public Node {
public:
    /// Null, with a logged error, when the file is missing or malformed.
    static Ref<Layout> load(const std::string& file);

    /// Null when no group has this tag and name.
    TouchGroup* touchGroup(Ordinal tag, const std::string& name) const;
};

}  // namespace engine
