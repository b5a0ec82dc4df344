#pragma once

#include <iosfwd>
#include <string>
#include <variant>

#include "desktop/Device.h"

namespace desktop {

struct Options {
    std::string profile = "default";
    /// The host of the version page; empty for local play.
    std::string server;
    bool fullscreen = false;
    bool verbose = false;
    Device device;
};

/// Gives an exit status instead when there is nothing to run: after the help, the version or a mistake.
std::variant<Options, int> parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);

}  // namespace desktop
