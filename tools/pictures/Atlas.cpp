/*
 * Packs pictures into one texture and describes the result as a property list. Each picture gets a
 * cell with a border on all sides; the constructor derives the corners and the texture size from
 * the packed cells, then draws the pictures in parallel. Cells, corners and pictures share an
 * index, so sheetDescription needs the same frames in the same order as the atlas.
 */
#include "tools/pictures/Atlas.h"

#include <algorithm>
#include <cmath>

#include "tools/output/Parallel.h"
#include "tools/output/Xml.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace packer {
namespace {

constexpr int kBorder = 2;
constexpr int kLargestTexture = 4096;

/// Places the pictures in a texture that is about square.
std::vector<stbrp_rect> arrange(const std::vector<Picture>& pictures) {
    std::vector<stbrp_rect> cells(pictures.size());
    double area = 0;
    int width = 1;
    for (size_t i = 0; i < pictures.size(); ++i) {
        cells[i].w = pictures[i].width + 2 * kBorder;
        cells[i].h = pictures[i].height + 2 * kBorder;
        area += cells[i].w * cells[i].h;
        width = std::max<int>(width, cells[i].w);
    }
    // A tenth more than the side of a square of equal area leaves room for gaps: 10000 pixels of
    // cells give 110. The widest cell is the lower bound.
    width = std::clamp(static_cast<int>(1.1 * std::sqrt(area)), width, kLargestTexture);

    stbrp_context packing;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packing, width, kLargestTexture, nodes.data(), width);
    if (!cells.empty() && !stbrp_pack_rects(&packing, cells.data(), static_cast<int>(cells.size())))
        throw SourceError(pictures.back().where, "the sheet " + pictures.back().sheet + " is full");
    return cells;
}

}  // namespace

Atlas::Atlas(const std::vector<Picture>& pictures) {
    int width = 1;
    int height = 1;
    // Packing had the full height to use, but only the part that cells reach becomes texture.
    // Without pictures it is 1 by 1.
    for (const stbrp_rect& cell : arrange(pictures)) {
        corners.push_back({cell.x + kBorder, cell.y + kBorder});
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    texture = Image(width, height);
    forEachInParallel(pictures.size(), [&](size_t i) {
        texture.paste(Image::render(pictures[i]), corners[i].x, corners[i].y, kBorder);
    });
}

std::string sheetDescription(const std::string& textureName, const std::vector<Picture>& frames,
                             const Atlas& atlas) {
    std::string xml = kXmlDeclaration + "<plist version=\"1.0\">\n<dict>\n<key>texture</key><string>" +
                      escapeXml(textureName) + "</string>\n<key>frames</key>\n<dict>\n";
    for (size_t i = 0; i < frames.size(); ++i) {
        xml += "<key>" + escapeXml(frames[i].name) + "</key><string>" + std::to_string(atlas.corners[i].x) + " " +
               std::to_string(atlas.corners[i].y) + " " + std::to_string(frames[i].width) + " " +
               std::to_string(frames[i].height) + "</string>\n";
    }
    return xml + "</dict>\n</dict>\n</plist>\n";
}

}  // namespace packer
