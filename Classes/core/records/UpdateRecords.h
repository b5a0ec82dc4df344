#pragma once

#include <string>

namespace kvor {

/// The handshake in which the update thread asks the player before downloading outside Wi-Fi.
enum class UpdateConsent { None = 0, Ask = 1, Agreed = 2 };

struct TDownloadInfo {
    std::string fileName{};
    int percent = 0;  ///< Of the whole update.
};

}  // namespace kvor
