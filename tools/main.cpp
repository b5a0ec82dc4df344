/*
 * Runs the packer from the command line. Without arguments it compiles the sources and brings the
 * asset folder up to date; contact and icons draw pages to look at instead. Exceptions end up in
 * main as a message on the error stream and exit code 1, while wrong usage gives 2.
 */
#include <iostream>

#include "tools/Packing.h"
#include "tools/preview/ContactSheet.h"

namespace {

using namespace packer;
using std::filesystem::path;
using Words = std::vector<std::string>;

constexpr auto kUsage =
    "usage: kvor-pack                    pack the assets that changed\n"
    "       kvor-pack contact [WORD...]  draw contact sheets of the sources or names that contain a word\n"
    "       kvor-pack icons WORD...      list and draw the icons whose name contains a word\n";

ArtSupplies loadSupplies() {
    return {IconSet(KVOR_ICONS), Typeface(path(KVOR_ROBOTO_DIR) / "RobotoCondensed-Bold.ttf")};
}

void pack() {
    Assets assets(KVOR_ASSET_SOURCES, loadSupplies());
    // Has to precede packAssets, which keeps references into the assets. The contact command skips
    // this step, so samples do show up on its sheets.
    assets.dropSamples();
    // A changed packer may draw the same sources differently.
    OutputFolder output(KVOR_ASSET_DIR, readFile("/proc/self/exe"));
    packAssets(assets, output);
    packTables(assets, KVOR_TABLE_KEY, output);
    const path roboto = KVOR_ROBOTO_DIR;
    packTypefaces({roboto / "RobotoCondensed-Regular.ttf", roboto / "RobotoCondensed-Medium.ttf",
                   roboto / "RobotoCondensed-Bold.ttf", KVOR_FALLBACK_FONT},
                  output);
    std::cout << "Packed " << output.update() << " files\n";
}

// Numbers the files from 1, as in page1.png, in a contact folder beside the asset folder. Having
// no pages counts as an error, so a search without matches does not pass for success.
void savePages(const std::vector<Image>& pages, const std::string& name) {
    if (pages.empty())
        throw std::runtime_error("nothing matches");
    for (size_t i = 0; i < pages.size(); ++i) {
        const path file = path(KVOR_ASSET_DIR).parent_path() / "contact" / (name + std::to_string(i + 1) + ".png");
        writeFile(file, pages[i].png());
        std::cout << file.string() << '\n';
    }
}

void showIcons(const Words& words) {
    const IconSet icons(KVOR_ICONS);
    Words all;
    for (const std::string& word : words) {
        std::cout << word << ':';
        // emplace_back returns the added name, so it is printed and collected in one go. An icon
        // that matches two words is collected twice.
        for (const std::string& name : icons.namesContaining(word))
            std::cout << ' ' << all.emplace_back(name);
        std::cout << '\n';
    }
    savePages(iconSheets(icons, all), "icons");
}

}  // namespace

int main(int argc, char** argv) try {
    const std::string command = argc > 1 ? argv[1] : "";
    // The minimum keeps the start within argv when there is no command: an argc of 1 gives no
    // words, an argc of 4 gives two.
    const Words words(argv + std::min(argc, 2), argv + argc);
    if (command.empty()) {
        pack();
    } else if (command == "contact") {
        savePages(contactSheets(Assets(KVOR_ASSET_SOURCES, loadSupplies()), words), "page");
    } else if (command == "icons" && !words.empty()) {
        showIcons(words);
    } else {
        std::cerr << kUsage;
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
