/*
 * Turns the statements of a script into pictures with finished SVG, in two passes. The first reads
 * names, states and sizes and stores a design under each picture's name; the second composes the
 * layers. The passes are separate so that the composer gets the designs of the whole script,
 * including those declared further down.
 */
#include "tools/pictures/PictureCompiler.h"

#include <algorithm>

#include "tools/pictures/Composer.h"
#include "tools/source/Expression.h"

namespace packer {
namespace {

constexpr int kLargestSide = 4000;
// The order must match State, because an index into this list is cast to a State and back.
constexpr std::array<std::string_view, 4> kStateNames = {"normal", "pressed", "disabled", "selected"};

int toSide(const std::string& text) {
    const double side = toNumber(text);
    // The range is checked before the fraction is cut: 1.5 becomes 1, while 0.5 and 4000.5 are
    // refused.
    if (side < 1 || side > kLargestSide)
        throw std::runtime_error("a picture's side is 1 to " + std::to_string(kLargestSide) + " points");
    return static_cast<int>(side);
}

/// Reads "name" or "name:state"; without a state, the place in the list of names decides.
Picture declarePicture(const Statement& statement, const std::string& word, size_t place) {
    const std::vector<std::string> parts = split(word, ":");
    // An unknown state yields the index 4, one past the list, so the check below catches it
    // together with a fifth name that has no state. In "a.png,b.png,c.png" the three are normal,
    // pressed and disabled.
    const size_t state = parts.size() > 1 ? std::ranges::find(kStateNames, parts[1]) - kStateNames.begin() : place;
    if (state >= kStateNames.size())
        throw std::runtime_error("'" + word + "' is not normal, pressed, disabled or selected");
    if (!parts[0].ends_with(".png"))
        throw std::runtime_error("a picture's name ends in .png");

    Picture picture;
    picture.where = statement.where;
    picture.name = parts[0];
    picture.state = static_cast<State>(state);
    // A name with a slash is already a whole path: it ignores the folder and the sheet, and its
    // sheet stays empty.
    if (picture.name.find('/') != std::string::npos)
        return picture;
    if (!statement.folder.empty())
        picture.name = statement.folder + "/" + picture.name;
    else if (!statement.sheet.empty())
        picture.sheet = sheetPath(statement.sheet);
    else
        throw std::runtime_error("'" + picture.name + "' needs a @sheet or @folder above it");
    return picture;
}

/// The statement's layers: the first may share its line with the names and the size.
std::vector<Step> layersOf(const Statement& statement) {
    // The edit is made on a copy, because a statement with several names comes here once for each.
    // The first step must have at least two words, the names and the size, which compilePictures
    // checks.
    std::vector<Step> layers = statement.steps;
    std::vector<std::string>& head = layers.front().words;
    head.erase(head.begin(), head.begin() + 2);
    if (head.empty())
        layers.erase(layers.begin());
    return layers;
}

}  // namespace

std::string sheetPath(const std::string& name) {
    return name.find('/') == std::string::npos ? "artresource/UI/" + name : name;
}

std::vector<Picture> compilePictures(const Script& script, const ArtSupplies& supplies, Problems& problems) {
    std::vector<Picture> pictures;
    Composer::Designs designs;
    UniqueNames names;
    for (const Statement& statement : script.statements) {
        problems.attempt(statement.where, [&] {
            const std::vector<std::string>& head = statement.steps.front().words;
            if (head.size() < 2)
                throw std::runtime_error("expected a name and a size");
            const Scope scope(script.palette, statement.variables);
            const auto [width, height] = splitPair(interpolate(head[1], scope), "x");
            size_t place = 0;
            for (const std::string& word : split(interpolate(head[0], scope), ",")) {
                Picture picture = declarePicture(statement, word, place++);
                picture.width = toSide(width);
                picture.height = toSide(height);
                // The claim comes before the design is stored, so a claim that fails leaves an
                // earlier design of the same name as it was.
                names.claim(picture.name, statement.where);
                designs[picture.name] = {{1.0 * picture.width, 1.0 * picture.height},
                                         std::string(kStateNames[static_cast<size_t>(picture.state)]),
                                         layersOf(statement),
                                         statement.variables};
                // The move must come last, since the design above still reads the picture's name,
                // size and state.
                pictures.push_back(std::move(picture));
            }
        });
    }
    for (Picture& picture : pictures)
        problems.attempt([&] { picture.svg = Composer(script, supplies, designs).compose(designs[picture.name]); });
    return pictures;
}

}  // namespace packer
