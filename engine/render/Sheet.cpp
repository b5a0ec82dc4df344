/*
 * Builds a sheet by following XML parser events: text is kept until its element ends, and the
 * latest keys say where it belongs. A single malformed frame, or a missing texture name, rejects
 * the whole document.
 */
#include "engine/render/Sheet.h"

#include <cstdio>

#include "engine/io/SaxParser.h"

namespace engine {
namespace {

class SheetReader : public SaxDelegate {
public:
    void startElement(const std::string& name, const XmlAttributes& /*attributes*/) override {
        // Otherwise an empty element would take over the text of the one before.
        text_.clear();
        if (name == "dict")
            ++depth_;
    }

    void textHandler(const std::string& text) override { text_ = text; }

    // A key in the outermost dictionary names the section, a deeper one the frame. Under "frames",
    // the key "a" and the string "0 0 32 16" make a frame of 32 by 16.
    void endElement(const std::string& name) override {
        if (name == "dict")
            --depth_;
        else if (name == "key")
            (depth_ == 1 ? section_ : frame_) = text_;
        else if (name == "string" && section_ == "texture")
            sheet.textureFile = text_;
        else if (name == "string" && section_ == "frames")
            readFrame();
    }

    Sheet sheet;
    bool sound = true;

private:
    void readFrame() {
        int x = 0, y = 0, width = 0, height = 0;
        // Six digits at most keep each number within an int.
        if (std::sscanf(text_.c_str(), "%6d %6d %6d %6d", &x, &y, &width, &height) == 4 && width >= 0 &&
            height >= 0)
            sheet.frames[frame_] = {x, y, width, height};
        else
            sound = false;
    }

    int depth_ = 0;
    std::string section_;
    std::string frame_;
    std::string text_;
};

}  // namespace

std::optional<Sheet> Sheet::parse(std::string_view document) {
    SheetReader reader;
    if (!parseXml(document, reader) || !reader.sound || reader.sheet.textureFile.empty())
        return std::nullopt;
    return std::move(reader.sheet);
}

}  // namespace engine
