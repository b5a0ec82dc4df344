#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

/// A font of ready-made pictures, read from a one-page BMFont text file.
class BitmapFont {
public:
    struct Letter {
        Rect area;     ///< In the page.
        Point offset;  ///< Of its top-left corner: rightward from the pen, downward from the line's top.
        float advance = 0;
    };

    /// Shared by the labels that use it. Null, and logged, when the file is missing or malformed.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);

    const std::string& file() const { return file_; }
    const Picture& page() const { return page_; }
    float lineHeight() const { return lineHeight_; }
    const Letter* find(char32_t character) const;

private:
    bool readLine(const std::string& line);

    std::string file_;
    Picture page_;
    float lineHeight_ = 0;
    std::map<char32_t, Letter> letters_;
};

}  // namespace engine
