#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

/// What the player's leader says in the tutorial: a portrait beside a text.
class GuideMessage : public Layer {
public:
    static Ref<GuideMessage> create(const std::string& words, bool showNext);
    bool init(const std::string& words, bool showNext);

private:
    void buildPortrait();
    void buildNextMarker();
};

}  // namespace kvor
