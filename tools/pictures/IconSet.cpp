/*
 * Loads a JSON collection of icons into a map from name to SVG markup and looks them up there. An
 * unknown name raises an error that suggests similar ones.
 */
#include "tools/pictures/IconSet.h"

#include <nlohmann/json.hpp>

#include "tools/source/SourceFile.h"

namespace packer {

IconSet::IconSet(const std::filesystem::path& file) {
    const auto collection = nlohmann::json::parse(readFile(file));
    for (const auto& icon : collection.at("icons").items()) {
        std::string& markup = icons_[icon.key()];
        // Without a fill of its own, the icon takes the paint of the group around it, so the same
        // markup can serve as outline and as filling.
        for (const std::string& piece : split(icon.value().at("body").get<std::string>(), " fill=\"currentColor\""))
            markup += piece;
    }
}

const std::string& IconSet::markup(const std::string& name) const {
    if (const auto found = icons_.find(name); found != icons_.end())
        return found->second;
    constexpr size_t kSuggestionsPerWord = 8;
    std::string suggestions;
    // For "big-sword" this lists up to 8 names with "big", then up to 8 with "sword"; a name with
    // both can appear twice.
    for (const std::string& word : split(name, "-")) {
        const std::vector<std::string> similar = namesContaining(word);
        for (size_t i = 0; i < std::min(similar.size(), kSuggestionsPerWord); ++i)
            suggestions += (suggestions.empty() ? "; similar: " : " ") + similar[i];
    }
    throw std::runtime_error("unknown icon '" + name + "'" + suggestions);
}

std::vector<std::string> IconSet::namesContaining(std::string_view word) const {
    std::vector<std::string> names;
    for (const auto& icon : icons_) {
        if (icon.first.find(word) != std::string::npos)
            names.push_back(icon.first);
    }
    return names;
}

}  // namespace packer
