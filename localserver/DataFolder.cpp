#include "localserver/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace localserver {

std::string defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        dataHome && *dataHome ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "kvor/server";
}

}  // namespace localserver
