#include "core/BuildSettings.h"

namespace kvor::build {

std::string_view tableKey() {
    return KVOR_TABLE_KEY;
}

std::string_view pageHost() {
    return KVOR_PAGE_HOST;
}

std::string_view debugMarkers() {
    return KVOR_DEBUG_MARKERS;
}

}  // namespace kvor::build
