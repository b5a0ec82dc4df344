/*
 * Puts the data under XDG_DATA_HOME or, when that is unset or empty, under ".local/share" in HOME
 * or the working directory.
 */
#include "localserver/DataFolder.h"

#include <cstdlib>

namespace localserver {

std::filesystem::path userFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        dataHome && *dataHome ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "kvor";
}

std::string defaultDataFolder() {
    return userFolder() / "server";
}

}  // namespace localserver
