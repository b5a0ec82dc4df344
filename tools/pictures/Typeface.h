#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct stbtt_fontinfo;

namespace packer {

std::u32string decodeUtf8(std::string_view text);

/// A TrueType font that turns text into outlines, so that pictures do not depend on a machine's font set-up.
class Typeface {
public:
    /// A line of text in ems: it starts at the origin, on its baseline, with y running down.
    struct Outline {
        std::string path;
        double width = 0;
    };

    static constexpr double kCapHeight = 0.711;

    explicit Typeface(const std::filesystem::path& file);
    ~Typeface();

    /// `spacing` is added between letters, in ems.
    Outline outline(std::u32string_view text, double spacing = 0) const;

private:
    std::string glyphPath(int glyph, double left) const;

    std::string data_;
    std::unique_ptr<stbtt_fontinfo> font_;
    double emsPerUnit_ = 0;
};

}  // namespace packer
