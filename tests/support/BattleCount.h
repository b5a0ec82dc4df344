#pragma once

#include <cstdlib>
#include <string>

namespace support {

/// How many seeded battles a test of agreement plays: its usual number, or KVOR_BATTLES for a long run.
inline unsigned battleCount(unsigned usual) {
    const char* wanted = std::getenv("KVOR_BATTLES");
    return wanted ? static_cast<unsigned>(std::stoul(wanted)) : usual;
}

}  // namespace support
