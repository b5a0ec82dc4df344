#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

/// Draws the eye to something new: a badge with a counter, or a glow.
class RemindSprite : public Node {
public:
    static Ref<RemindSprite> create(const std::string& badgePicture);
    /// A glow that circles a button-sized rectangle around the node's position.
    static Ref<RemindSprite> createParticle();
    /// A finer glow that stays where it is; the caller moves it.
    static Ref<Node> createMyParticle();

    void setLabelString(const std::string& text);

private:
    Label* counter_ = nullptr;
};

}  // namespace kvor
