#pragma once

#include <cstdlib>

namespace support {

/// A count or seed that a long run sets in the environment, or the test's usual one.
inline long fromEnvironment(const char* name, long usual) {
    const char* wanted = std::getenv(name);
    return wanted ? std::atol(wanted) : usual;
}

/// How many seeded battles a test of agreement plays: its usual number, or KVOR_BATTLES for a long run.
inline unsigned battleCount(unsigned usual) {
    return static_cast<unsigned>(fromEnvironment("KVOR_BATTLES", usual));
}

}  // namespace support
