#include "core/BuildSettings.h"

namespace kvor::build {

std::string_view tableKey() {
    return KVOR_TABLE_KEY;
}

}  // namespace kvor::build
