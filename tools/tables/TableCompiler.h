#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/source/SourceFile.h"

namespace packer {

struct TableFile {
    std::string path;  ///< "xml/Card.xml"
    std::string xml;
    bool scrambled = false;  ///< Whether the packer has to scramble it.
};

/// An asset that a table names, and which the packer therefore has to know.
struct AssetUse {
    enum class Kind { Picture, Animation, Sound };

    Kind kind;
    std::string name;  ///< As in its own source: "tank.png", "artresource/Icon/a/fly.png", "gun", "attack_rifle".
    Location where;
};

struct CompiledTables {
    std::vector<TableFile> files;
    /// A picture source with the pictures of cards, countries and skills, made from the templates in assets/cards/.
    std::vector<SourceLine> pictures;
    std::vector<AssetUse> uses;
};

/// Turns the "*.table" files of a folder into the game's XML tables, all but the numbered texts.
/// Throws SourceError at the first row that the game could not cope with.
CompiledTables compileTables(const std::filesystem::path& folder);
CompiledTables compileTables(const std::vector<SourceLine>& lines);

}  // namespace packer
