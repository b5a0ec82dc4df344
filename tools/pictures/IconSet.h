#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace packer {

/// The silhouettes of an Iconify collection.
class IconSet {
public:
    static constexpr double kSide = 512;

    explicit IconSet(const std::filesystem::path& file);

    /// The icon's SVG elements, which inherit their fill. An unknown name is an error that suggests others.
    const std::string& markup(const std::string& name) const;
    std::vector<std::string> namesContaining(std::string_view word) const;

private:
    std::map<std::string, std::string> icons_;
};

}  // namespace packer
