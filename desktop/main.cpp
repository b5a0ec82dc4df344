/*
 * Parses the command line, plays, and turns the outcome into an exit status; an exception from the
 * game becomes a message on the error stream.
 */
#include <cstdlib>
#include <iostream>

#include "desktop/Program.h"

int main(int argc, char** argv) {
    const auto parsed = desktop::parseOptions(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&parsed))
        return *status;

    try {
        desktop::play(std::get<desktop::Options>(parsed));
    } catch (const std::exception& error) {
        std::cerr << "kvor: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
