#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

/// A line of text on a plate that pops in, takes no touches and removes itself after two seconds.
class CNoticeBox : public Layer {
public:
    /// Also removes the notice that is showing.
    static Ref<CNoticeBox> create(const std::string& text);

    explicit CNoticeBox(const std::string& text);
};

/// Shows a notice on the running scene, in place of the last one.
void showNotice(const std::string& text);
void showNotice(const std::string& text, Ordinal z);

}  // namespace kvor
