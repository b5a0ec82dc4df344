/*
 * Parses a BMFont text file line by line into a page picture and a table of letters, and caches
 * each font that loads by its full path. Fields looks up the values of one line and notes any
 * failure, which readLine passes on so that load gives up at the first bad line.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// The `key=value` pairs of one line. It remembers whether one that was asked for was lacking.
class Fields {
public:
    explicit Fields(const std::string& line) : line_(line) {}

    std::string text(const std::string& key) {
        std::string value;
        // The leading space and the equals sign make the key match whole: x does not find xoffset.
        // std::quoted reads a quoted value with its spaces, or a bare one up to the next space.
        if (const auto at = line_.find(" " + key + "="); at != std::string::npos)
            std::istringstream(line_.substr(at + key.size() + 2)) >> std::quoted(value);
        complete_ &= !value.empty();
        return value;
    }

    int number(const std::string& key) {
        const std::string digits = text(key);
        int value = 0;
        complete_ &= std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc{};
        return value;
    }

    bool complete() const { return complete_; }

private:
    const std::string& line_;
    bool complete_ = true;
};

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& file) {
    // A reference into the map; a failed load leaves it null, so the next request tries again.
    auto& cached = immortal<std::map<std::string, std::shared_ptr<const BitmapFont>>>()[files::fullPath(file)];
    if (cached)
        return cached;

    auto font = std::make_shared<BitmapFont>();
    font->file_ = file;
    bool sound = true;
    std::istringstream lines(files::read(file).value_or(""));
    for (std::string line; sound && std::getline(lines, line);)
        sound = font->readLine(line);
    if (!sound || !font->page_ || font->letters_.empty()) {
        logError("Missing or unreadable font %s", file.c_str());
        return nullptr;
    }
    return cached = std::move(font);
}

bool BitmapFont::readLine(const std::string& line) {
    Fields fields(line);
    if (line.starts_with("common ")) {
        lineHeight_ = static_cast<float>(fields.number("lineHeight"));
    } else if (line.starts_with("page ")) {
        // Page names are relative to the font's folder: Num1.png named in fonts/Num1.fnt becomes
        // fonts/Num1.png.
        page_ = findPicture(std::filesystem::path(file_).replace_filename(fields.text("file")));
    } else if (line.starts_with("char ")) {
        letters_[static_cast<char32_t>(fields.number("id"))] = {
            {fields.number("x"), fields.number("y"), fields.number("width"), fields.number("height")},
            {fields.number("xoffset"), fields.number("yoffset")},
            static_cast<float>(fields.number("xadvance"))};
    }
    // Lines of other kinds ask for nothing and so pass as complete.
    return fields.complete();
}

const BitmapFont::Letter* BitmapFont::find(char32_t character) const {
    const auto found = letters_.find(character);
    return found == letters_.end() ? nullptr : &found->second;
}

}  // namespace engine
