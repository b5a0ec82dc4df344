#pragma once

#include "tools/Assets.h"
#include "tools/output/OutputFolder.h"

namespace packer {

/// Combines each byte with the next character of the repeating key; doing it again restores the text.
std::string scramble(std::string text, std::string_view key);

/// Adds the sounds, pictures, sheets, bitmap fonts, animations, texts, layouts, shaders and the index to the
/// output. The assets must live until the output is updated.
void packAssets(const Assets& assets, OutputFolder& output);

void packTables(const Assets& assets, std::string_view key, OutputFolder& output);
void packTypefaces(const std::vector<std::filesystem::path>& files, OutputFolder& output);

}  // namespace packer
