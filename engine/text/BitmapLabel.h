#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// Text in a bitmap font ("fonts/Num1.fnt"), anchored at its centre.
class BitmapLabel : public Node {
public:
    static Ref<BitmapLabel> create(std::string text, const std::string& fontFile);

    const std::string& text() const;
    void setText(std::string text);
};

}  // namespace engine
