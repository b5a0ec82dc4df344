/*
 * Arranges labelled previews on pages of a fixed size. Pictures, fonts and animation movements, or
 * icons, first become exhibits, which pair an image with a label; layOut then sorts them by
 * height, and hang draws them one after another onto the current page.
 */
#include "tools/preview/ContactSheet.h"

#include <cairo.h>

#include <algorithm>

#include "tools/output/Parallel.h"
#include "tools/preview/FilmStrip.h"

namespace packer {
namespace {

constexpr int kPageWidth = 1560;
constexpr int kPageHeight = 1100;
constexpr int kGap = 8;
constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 6;
// Two images of this size fit side by side, as 8 + 760 + 8 + 760 = 1536, and two rows of them fit
// on a page.
constexpr Extent kLargestExhibit{760, 440};

struct Exhibit {
    std::string label;
    Image image;

    double scale() const {
        // The factor never exceeds 1, so small images keep their size, while one of 1520 by 440 is
        // halved.
        return std::min({1.0, kLargestExhibit.width / image.width(), kLargestExhibit.height / image.height()});
    }
    // The label's width is only estimated, at six pixels for each byte, to keep a long label from
    // running into its neighbour.
    int width() const { return std::max<int>(image.width() * scale(), label.size() * kLetterWidth); }
    int height() const { return static_cast<int>(image.height() * scale()) + kLabelHeight; }
};

Image blankPage() {
    Image page(kPageWidth, kPageHeight);
    const Image::Canvas canvas = page.canvas();
    cairo_set_source_rgb(canvas.get(), 0.27, 0.29, 0.30);
    cairo_paint(canvas.get());
    return page;
}

void hang(Exhibit& exhibit, Image& page, int left, int top) {
    const Image::Canvas source = exhibit.image.canvas();
    const Image::Canvas canvas = page.canvas();
    cairo_translate(canvas.get(), left, top);
    cairo_select_font_face(canvas.get(), "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), 13);
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    cairo_move_to(canvas.get(), 0, exhibit.height() - 3);
    cairo_show_text(canvas.get(), exhibit.label.c_str());
    // Scaling starts after the label is drawn, so the text keeps its size however much the image
    // shrinks.
    cairo_scale(canvas.get(), exhibit.scale(), exhibit.scale());
    cairo_set_source_surface(canvas.get(), cairo_get_target(source.get()), 0, 0);
    cairo_paint(canvas.get());
}

/// Fills pages row by row, the lowest exhibits first.
std::vector<Image> layOut(std::vector<Exhibit> exhibits) {
    // The order matters beyond looks: in a row the latest exhibit is also the highest, so its
    // lower edge can be taken as the row's bottom without a comparison.
    std::ranges::stable_sort(exhibits, {}, &Exhibit::height);
    std::vector<Image> pages;
    int left = kGap;
    int top = kGap;
    int bottom = 0;
    for (Exhibit& exhibit : exhibits) {
        if (left + exhibit.width() > kPageWidth) {
            left = kGap;
            top = bottom + kGap;
        }
        // This is tested after the row break, with the new top. It can also strike in the middle
        // of a row, because a later exhibit may be higher than those before it.
        if (pages.empty() || top + exhibit.height() > kPageHeight) {
            pages.push_back(blankPage());
            left = top = kGap;
        }
        hang(exhibit, pages.back(), left, top);
        left += exhibit.width() + kGap;
        bottom = top + exhibit.height();
    }
    return pages;
}

std::vector<Exhibit> render(const std::vector<Picture>& pictures) {
    std::vector<Exhibit> exhibits(pictures.size());
    // The vector has its full size beforehand, so each task writes to its own element and the
    // order of the pictures is kept.
    forEachInParallel(pictures.size(), [&](size_t i) {
        exhibits[i] = {std::filesystem::path(pictures[i].name).stem(), Image::render(pictures[i])};
    });
    return exhibits;
}

}  // namespace

std::vector<Image> contactSheets(const Assets& assets, const std::vector<std::string>& words) {
    const auto wanted = [&](const std::string& name, const Location& where) {
        // The asset folder is cut off the path, so a word that occurs in the folder's own name
        // does not match everything. File paths must therefore begin with that folder.
        const std::string subject = name + " " + where.file.substr(assets.folder.string().size());
        return words.empty() ||
               std::ranges::any_of(words, [&](auto& word) { return subject.find(word) != std::string::npos; });
    };
    std::vector<Picture> pictures = assets.pictures;
    std::erase_if(pictures, [&](const Picture& picture) { return !wanted(picture.name, picture.where); });
    std::vector<Exhibit> exhibits = render(pictures);

    for (const BitmapFont& font : assets.fonts) {
        if (wanted(font.path(), font.glyphs().front().where))
            exhibits.push_back({font.path(), Atlas(font.glyphs()).texture});
    }

    std::map<std::string, Image> images;
    const ImageFinder findImage = [&](const std::string& name) -> const Image& {
        // Images are rendered on first use and then kept; references into a map stay valid as it
        // grows. The search covers all pictures, because an animation may use ones that the words
        // exclude. The name must be among them.
        if (!images.contains(name))
            images[name] = Image::render(*std::ranges::find(assets.pictures, name, &Picture::name));
        return images[name];
    };
    for (const Animation& animation : assets.animations) {
        for (const Movement& movement : animation.movements) {
            if (wanted(animation.name, animation.where))
                exhibits.push_back(
                    {animation.name + ": " + movement.name, filmStrip(animation, movement, findImage)});
        }
    }
    return layOut(std::move(exhibits));
}

std::vector<Image> iconSheets(const IconSet& icons, const std::vector<std::string>& names) {
    constexpr int kSide = 72;
    // Dividing by a double keeps the fraction: 72 / 512 = 0.140625.
    constexpr double kScale = kSide / IconSet::kSide;
    std::vector<Picture> pictures;
    for (const std::string& name : names) {
        const std::string figure =
            element("g", {{"fill", "white"}, {"transform", scaling(kScale, kScale)}}, icons.markup(name));
        pictures.push_back({{}, name, {}, kSide, kSide, State::Normal, svgDocument({kSide, kSide}, figure)});
    }
    return layOut(render(pictures));
}

}  // namespace packer
