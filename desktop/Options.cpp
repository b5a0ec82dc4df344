/*
 * Turns the command line into options, or into an exit status when there is nothing to play. The
 * parser writes straight into one options object, so whatever is not given keeps the default of
 * its struct. Help, version and mistakes all leave the parse as exceptions and meet in one
 * handler, which prints the text and picks the status.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "desktop/Profile.h"

namespace desktop {
namespace {

constexpr int kSmallestSide = 320;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

engine::Size parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char separator = 0;
    stream >> width >> separator >> height;
    // The last number has to reach the end of the text: "1136x640" does, while "1136x640px" stops
    // at the "p" and is refused. A missing number fails the stream itself.
    if (!stream || !stream.eof() || separator != 'x' || std::min(width, height) < kSmallestSide ||
        std::max(width, height) > kLargestSide)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from " + std::to_string(kSmallestSide) +
                                                 " to " + std::to_string(kLargestSide));
    return {width, height};
}

std::string checkProfileName(const std::string& name) {
    // CLI11 takes an empty answer as a pass and any other as the message of the error.
    return Profile::isValidName(name) ? "" : "a name is made of letters, digits, '-' and '_'";
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv, std::ostream& out,
                                        std::ostream& errors) {
    Options options;
    Device& device = options.device;
    // Runs inside the parse, so the error that a bad size throws reaches the same handler as the
    // parser's own.
    const auto setSize = [&device](const std::string& text) { device.screen = parseSize(text); };

    CLI::App program("Kvor, a military collectible-card battle game", "kvor");
    program.set_version_flag("--version", "Kvor " KVOR_VERSION);
    program.add_option("--profile", options.profile, "Play with the account and settings kept under this name")
        ->type_name("NAME")
        ->check(checkProfileName);
    program.add_option_function<std::string>("--size", setSize, "Size of the window, 1136x640 by default")
        ->type_name("WxH");
    program.add_option("--server", options.server, "Play on this host's servers, not on the local one")
        ->type_name("HOST");
    program.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    program.add_option("--platform", device.platformNumber, "Publisher channel to report, 1001 by default")
        ->type_name("NUMBER");
    program.add_option("--platform-kind", device.platformKind, "4 or 10 logs in through the account server")
        ->type_name("KIND");
    program.add_flag("--verbose", options.verbose, "Print the whole log, not only its errors");

    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version count as errors with code 0 and go to `out`. The library has a code for
        // each kind of mistake, and they all become 2 here.
        return program.exit(error, out, errors) == 0 ? 0 : kUsageError;
    }
    return options;
}

}  // namespace desktop
