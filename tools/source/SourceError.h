#pragma once

#include <stdexcept>
#include <string>

namespace packer {

/// A line of a source file, counted from 1.
struct Location {
    std::string file;
    int line = 0;

    std::string text() const { return file + ":" + std::to_string(line); }
};

/// A fault in a source file. `what()` reads "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, const std::string& message)
        : std::runtime_error(where.text() + ": " + message) {}
};

}  // namespace packer
