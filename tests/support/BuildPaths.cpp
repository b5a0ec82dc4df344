/*
 * Appends the closing slash to folders that the build passes in as macros.
 */
#include "tests/support/BuildPaths.h"

namespace support {

std::string buildFolder() {
    return KVOR_BUILD_DIR "/";
}

std::string sourceFolder() {
    return KVOR_SOURCE_DIR "/";
}

std::string assetFolder() {
    return buildFolder() + "assets/";
}

}  // namespace support
