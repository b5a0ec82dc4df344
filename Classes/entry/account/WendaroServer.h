#pragma once

#include <map>
#include <string>

#include "core/Engine.h"

namespace engine {
struct HttpRequest;
struct HttpResponse;
}  // namespace engine

namespace kvor {

/// The client of the publisher's account server. Callers open the spinner before a request; its reply
/// closes it, along with the account dialog when it succeeded.
class WendaroServer : public RefCounted {
public:
    using Values = std::map<std::string, std::string>;

    static WendaroServer* GetInstance();
    static void DeleteInstance();

    /// Reads a flat object whose values hold no "," or ":". Malformed members are skipped.
    static Values getData(const std::string& reply);

    void Login(const std::string& userName, const std::string& password);
    void Regist(const std::string& userName, const std::string& password);
    void QuickRegist(const std::string& userName, const std::string& password);
    /// `QuickRegist` with this device's account.
    void quickStart();
    /// Moves the quick-start account to a typed name and password.
    void Bind(const std::string& newUserName, const std::string& newPassword);

    /// Makes the current login the saved account.
    void saveAccount() const;

    bool m_offerBind = true;  ///< A quick-start login may still lead to the offer to bind.
    bool m_isQuickAccount = false;
    std::string m_userId;
    Values m_clientData;  ///< Addresses and signing keys, from the server-list page.

private:
    void sendRegistration(const std::string& addressKey, const std::string& tag);
    void send(HttpRequest request);
    void onHttpRequestCompleted(const HttpResponse& response);
    void LoginOK(Values reply);
    void RegistOK(const std::string& reply);
    void QuickRegistOK(Values reply);
    void BindOK(Values reply);
    void adoptBoundAccount();
    void OnBindWindow(MenuItem* button);
    void WenDaroIdentity() const;

    bool m_showBindOffer = false;
    std::string m_authTicket;
    std::string m_userName;
    std::string m_password;
    std::string m_newUserName;
    std::string m_newPassword;
};

}  // namespace kvor
