#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/source/SourceError.h"

namespace packer {

/// A line that is neither blank nor a comment, without the blanks at its edges.
struct SourceLine {
    Location where;
    std::string text;
    bool indented = false;
};

std::string readFile(const std::filesystem::path& path);

std::vector<SourceLine> splitLines(const std::string& fileName, std::string_view content);
std::vector<SourceLine> readLines(const std::filesystem::path& path);

/// Splits at blanks outside double quotes and braces. The quotes stay in the words.
std::vector<std::string> splitWords(const SourceLine& line);
std::string withoutQuotes(std::string_view word);

/// Splits at every separator, keeping empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// The files below a folder that have this extension (".texts"), sorted.
std::vector<std::filesystem::path> findSources(const std::filesystem::path& folder, std::string_view extension);

}  // namespace packer
