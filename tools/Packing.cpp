/*
 * Queues the game's assets in an OutputFolder, the costly ones as a recipe and a maker. The recipe
 * is text that stands for the result and is hashed at once; the maker draws or encodes later,
 * during the update, and just for outputs that are out of date. Small files are passed as finished
 * content, which serves as its own recipe. A maker returns its contents in the order of the paths
 * it was added with.
 */
#include "tools/Packing.h"

#include <nlohmann/json.hpp>

#include "tools/sounds/Synthesiser.h"

namespace packer {
namespace {

// Joins the recipes in the order of the pictures, so that changing, adding or reordering frames
// outdates the sheet.
std::string recipeOf(const std::vector<Picture>& pictures) {
    std::string recipe;
    for (const Picture& picture : pictures)
        recipe += picture.recipe();
    return recipe;
}

void packSounds(const Assets& assets, OutputFolder& output) {
    for (const Sound& sound : assets.sounds) {
        output.add({"music/" + sound.name + ".mp3"}, sound.recipe(),
                   [&sound] { return std::vector{encodeMp3(synthesise(sound))}; });
    }
}

void packSheets(const Assets& assets, OutputFolder& output) {
    for (const std::string& sheet : assets.sheets) {
        std::vector<Picture> frames;
        std::ranges::copy_if(assets.pictures, std::back_inserter(frames),
                             [&](const Picture& picture) { return picture.sheet == sheet; });
        const std::filesystem::path texture = sheet + ".png";
        // The frames are captured by value, since the local vector is gone when the maker runs. A
        // sheet without pictures still gets its two files, with an empty recipe.
        output.add({sheet + ".plist", texture}, recipeOf(frames), [frames, texture] {
            const Atlas atlas(frames);
            return std::vector{sheetDescription(texture.filename(), frames, atlas), atlas.texture.png()};
        });
    }
}

void packLoosePictures(const Assets& assets, OutputFolder& output) {
    for (const Picture& picture : assets.pictures) {
        if (!picture.sheet.empty())
            continue;
        // Ties an error from add, such as a path that is made twice, to the line that defines the
        // picture.
        atLine(picture.where, [&] {
            output.add({picture.name}, picture.recipe(),
                       [&picture] { return std::vector{Image::render(picture).png()}; });
        });
    }
}

void packBitmapFonts(const Assets& assets, OutputFolder& output) {
    for (const BitmapFont& font : assets.fonts) {
        output.add({font.path(), font.texturePath()}, recipeOf(font.glyphs()), [&font] {
            const Atlas atlas(font.glyphs());
            return std::vector{font.description(atlas), atlas.texture.png()};
        });
    }
}

// Reads the files at once and drops their subfolders, so two files of the same name end up with
// the same path, which add refuses.
void copyFiles(const std::vector<std::filesystem::path>& files, const std::filesystem::path& folder,
               OutputFolder& output) {
    for (const auto& file : files)
        output.add(folder / file.filename(), readFile(file));
}

// Loose pictures are left out, since they lie in no sheet. The maps sort by name, so the index
// stays the same when the sources are merely reordered.
std::string indexOf(const Assets& assets) {
    std::map<std::string, std::string> frames;
    for (const Picture& picture : assets.pictures) {
        if (!picture.sheet.empty())
            frames[picture.name] = picture.sheet + ".plist";
    }
    std::map<std::string, std::string> armatures;
    for (const Animation& animation : assets.animations)
        armatures[animation.name] = animation.path;
    return nlohmann::json{{"frames", frames}, {"armatures", armatures}}.dump(1);
}

}  // namespace

// The key wraps around: with three characters, the fourth byte of the text meets the first one
// again. An empty key has to be refused, as the remainder by zero is undefined.
std::string scramble(std::string text, std::string_view key) {
    if (key.empty())
        throw std::runtime_error("the table key is empty");
    for (size_t i = 0; i < text.size(); ++i)
        text[i] ^= key[i % key.size()];
    return text;
}

void packAssets(const Assets& assets, OutputFolder& output) {
    // The slowest first, so that no core is left with a tune at the end.
    packSounds(assets, output);
    packSheets(assets, output);
    packLoosePictures(assets, output);
    packBitmapFonts(assets, output);
    for (const Animation& animation : assets.animations)
        output.add(animation.path, animation.json());
    output.add("procedureDate/UILiteral.xml", assets.texts.xml());
    output.add("index.json", indexOf(assets));
    copyFiles(findSources(assets.folder / "layouts", ".json"), "UiStudio", output);
    copyFiles(findSources(assets.folder / "shaders", ".fsh"), "procedureDate", output);
}

// The finished text is also the recipe, so a new key rewrites the scrambled tables and leaves the
// plain ones alone.
void packTables(const Assets& assets, std::string_view key, OutputFolder& output) {
    for (const TableFile& table : assets.tables.files)
        output.add(table.path, table.scrambled ? scramble(table.xml, key) : table.xml);
}

void packTypefaces(const std::vector<std::filesystem::path>& files, OutputFolder& output) {
    copyFiles(files, "fonts", output);
}

}  // namespace packer
