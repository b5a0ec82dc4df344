#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/platform/TPrice.h"

namespace kvor {

enum class ESDKLoginState { Default = 1, Store = 2 };

/// The values of `SDKDelegate::platformKind`.
namespace PlatformKind {
inline constexpr int kPublisherSdk = 0;
inline constexpr int kStore = 3;
/// The account server, where a guest must bind an account before paying.
inline constexpr int kAccountServerWithBinding = 4;
inline constexpr int kAccountServer = 10;
}  // namespace PlatformKind

/// The seam for a platform layer with a store SDK of its own. The default one does nothing.
class SDKDelegate {
public:
    /// The installed delegate, or else the default one.
    static SDKDelegate* getInstance();
    /// Installs the delegate and marks it `external`. Null is ignored.
    static void setDelegate(std::unique_ptr<SDKDelegate> delegate);
    static void deleteInstance();

    virtual ~SDKDelegate() = default;

    virtual int initSDK() { return 1; }
    virtual void ShowLayer() {}
    virtual void SetToolBarVisible(bool /*visible*/) {}
    virtual void ShowLogin(ESDKLoginState /*state*/) {}
    virtual void ShowRegister() {}
    virtual void Logout() {}
    virtual ESDKLoginState LoginState() { return ESDKLoginState::Default; }
    virtual bool isLogin() { return true; }
    /// The frame loop stays stopped until the platform starts it again.
    virtual void ShowPauseWindow() {}
    virtual void Buy(const std::string& /*order*/, int /*item*/) {}
    virtual int GetBuyInfo(const std::string& /*order*/, int /*item*/) { return 0; }
    virtual void AddBuyNotification() {}
    virtual void RemoveBuyNotification() {}
    virtual void ShowCenter() {}
    virtual void OpenURL(const std::string& /*url*/, const std::string& /*title*/) {}
    virtual void setLoginState() {}
    virtual int getLoginState() { return 1; }
    virtual void setUserID(const std::string& /*id*/) {}
    virtual std::string getUserID() { return {}; }
    virtual std::string getSessionID() { return {}; }
    virtual std::string getPassword() { return {}; }
    virtual TPrice getPayInfo(int item) { return findPrice(payInfo, item); }
    virtual void SDK_Server_Login(const std::string& /*user*/, ESDKLoginState /*state*/,
                                  const std::string& /*session*/) {}
    virtual void SDK_Server_CheckSessionID(const std::string& /*user*/, const std::string& /*session*/,
                                           const std::string& /*token*/) {}
    virtual void SDK_Server_Bind(const std::string& /*user*/, const std::string& /*session*/,
                                 const std::string& /*token*/) {}
    virtual void SDK_Server_QueryPurchase(const std::string& /*order*/) {}
    virtual void SDK_Server_ChangeUser(const std::string& /*user*/, const std::string& /*session*/) {}
    virtual void SDK_Logic_Resume() {}
    virtual void SDK_Logic_Logout() {}

    bool usesAccountServer() const {
        return platformKind == PlatformKind::kAccountServerWithBinding ||
               platformKind == PlatformKind::kAccountServer;
    }

    /// Selects the account-server and store variants. The shell may set it on the default delegate.
    int platformKind = PlatformKind::kPublisherSdk;
    /// Whether login, logout, payment and the user centre go through this delegate.
    bool external = false;
    std::vector<TPrice> payInfo;
};

}  // namespace kvor
