#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class BitmapFont;

/// Text in a bitmap font ("fonts/Num1.fnt"), anchored at its centre.
class BitmapLabel : public Node {
public:
    static Ref<BitmapLabel> create(std::string text, const std::string& fontFile);

    const std::string& text() const { return text_; }
    void setText(std::string text);

protected:
    void draw(Renderer& renderer) override;

private:
    std::shared_ptr<const BitmapFont> font_;
    std::string text_;
    std::u32string characters_;
};

}  // namespace engine
