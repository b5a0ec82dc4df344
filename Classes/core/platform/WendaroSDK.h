#pragma once

#include <string>

namespace kvor {

/// The publisher's account and payment SDK on the Java side. Results come back through `SDKDataManager`.
class WendaroSDK {
public:
    static void Login();
    static void Logout();
    static void PayForCoinAsyn(const std::string& json);
    static void ExitGame();
    /// Opens the user centre.
    static void EnterPlatform();
    /// Hands over the role data that some platforms ask for.
    static void doSthForSDK(const std::string& json);
    static void ShowToolBar();
    static void HideToolBar();
};

}  // namespace kvor
