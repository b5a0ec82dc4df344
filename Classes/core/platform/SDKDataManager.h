#pragma once

#include <string>
#include <vector>

#include "core/platform/TPrice.h"

namespace kvor {

/// Keeps what the publisher's SDK reported, and acts on its messages.
class SDKDataManager {
public:
    /// Main thread only: a login result sends a request and opens the waiting window.
    static void ReceiveMessage(const char* tag, const char* kind, const char* payload);
    /// The price of the recharge item (from 1), or an empty entry.
    static TPrice GetProductID(int item);

    static inline bool InitOK = false;

    static inline std::string platform_user_id;
    static inline std::string platform_user_name;
    static inline std::string platform_user_nick;
    static inline std::string platform_password;
    static inline std::string session;
    static inline std::string auth_code;
    /// The game server's token for payments.
    static inline std::string access_token;

    /// The recharge item being bought, from 1.
    static inline int item_id = 0;
    static inline std::vector<TPrice> priceList;
};

}  // namespace kvor
