/*
 * Turns source files into numbered lines, and lines into words. readLines chains readFile and
 * splitLines, so every line that is kept carries its file name and number for later error
 * messages; splitWords then takes one such line apart. findSources supplies the paths to read.
 */
#include "tools/source/SourceFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace packer {
namespace {

// The carriage return is here because readFile opens files in binary mode, so lines ending in CR
// LF still carry it after the split.
constexpr std::string_view kBlanks = " \t\r";

}  // namespace

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::vector<SourceLine> splitLines(const std::string& fileName, std::string_view content) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (const std::string& line : split(content, "\n")) {
        // Skipped lines count too, so the numbers match the file.
        ++number;
        const size_t first = line.find_first_not_of(kBlanks);
        if (first == std::string::npos || line[first] == '#')
            continue;
        const size_t last = line.find_last_not_of(kBlanks);
        lines.push_back({{fileName, number}, line.substr(first, last - first + 1), first > 0});
    }
    return lines;
}

std::vector<SourceLine> readLines(const std::filesystem::path& path) {
    return splitLines(path.string(), readFile(path));
}

std::vector<std::string> splitWords(const SourceLine& line) {
    std::vector<std::string> words(1);
    bool quoted = false;
    int braces = 0;
    for (const char c : line.text) {
        quoted ^= c == '"';
        braces += (c == '{') - (c == '}');
        // The text a "b c" {d e} gives three words, since blanks inside quotes or braces are kept.
        if (quoted || braces > 0 || kBlanks.find(c) == std::string_view::npos)
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (quoted || braces != 0)
        throw SourceError(line.where, quoted ? "a quote is not closed" : "the braces do not match");
    if (words.back().empty())
        words.pop_back();
    return words;
}

std::string withoutQuotes(std::string_view word) {
    std::string bare(word);
    std::erase(bare, '"');
    return bare;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // The separator must not be empty, or the text would never shrink. With a comma, "a,,b" gives
    // "a", "" and "b"; an empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::filesystem::path> findSources(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> paths;
    if (!std::filesystem::is_directory(folder))
        return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension)
            paths.push_back(entry.path());
    }
    // Directory iteration has no specified order, so sorting keeps the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace packer
