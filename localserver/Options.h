#pragma once

#include <functional>
#include <optional>
#include <string>

#include "localserver/model/Time.h"

namespace localserver {

/// 0 picks a free port.
struct Ports {
    int version = 8088;
    int pages = 8089;  ///< The server list, updates, accounts and payments.
    int game = 8090;
};

struct Options {
    /// Holds the database. Files put into its "update/android/" are served as the resource update.
    std::string dataFolder;
    std::string assetFolder;
    std::string address = "127.0.0.1";
    Ports ports{};
    /// The system's clock and a random seed when left out. The clock is read on the server's thread.
    std::function<Time()> clock{};
    std::optional<unsigned> seed{};
};

}  // namespace localserver
