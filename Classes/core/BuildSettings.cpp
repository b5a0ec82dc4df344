/*
 * Returns values that the build must define as macros, or compilation fails here. Callers receive
 * views, so each macro has to name text that outlives the call.
 */
#include "core/BuildSettings.h"

namespace kvor::build {

std::string_view tableKey() {
    return KVOR_TABLE_KEY;
}

std::string_view pageHost() {
    return KVOR_PAGE_HOST;
}

std::string_view nativeLibrary() {
    return KVOR_NATIVE_LIBRARY;
}

std::string_view quickStartPassword() {
    return KVOR_QUICK_START_PASSWORD;
}

std::string_view quickAccountSuffix() {
    return KVOR_QUICK_ACCOUNT_SUFFIX;
}

std::string_view forumUrl() {
    return KVOR_FORUM_URL;
}

std::string_view debugMarkers() {
    return KVOR_DEBUG_MARKERS;
}

}  // namespace kvor::build
