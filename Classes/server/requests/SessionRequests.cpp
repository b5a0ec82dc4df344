/*
 * Sends the commands that connect, break and resume a session, sign in or register an account, and
 * check the tokens of outside platforms. The first `sign` builds a login, stores a variant of it
 * for signing in again, and then sends it; as long as that stored text is not empty, later calls
 * send it instead. The text lives in the game state and is shared with the network thread, so it
 * is read and written under `Service::sessionMutex`.
 */
#include "core/GlobalData.h"
#include "core/platform/AndroidSDK.h"
#include "core/platform/SDKDelegate.h"
#include "core/widgets/UIWaitingWindow.h"
#include "entry/account/WendaroServer.h"
#include "server/Protocol.h"
#include "server/Service.h"

namespace kvor {
namespace {

// Returns a copy, so that the caller can go on using the text after the lock is released.
std::string savedReLogin() {
    const std::lock_guard lock(Service::sessionMutex);
    return game().reSignText;
}

// Works on its own copy of the login: setting "n" to the re-sign command here leaves the message
// that `sign` sends afterwards unchanged. An earlier stored text is overwritten.
void saveReLogin(ServiceMessage login) {
    login.set("n", Command::ReSign);
    const std::lock_guard lock(Service::sessionMutex);
    game().reSignText = buildMessageText(login);
}

/// The keys of a login that say where the account comes from, and whether it is more than a guest's.
ServiceMessage loginOrigin(int delegatePlatform) {
    SDKDelegate& delegate = *SDKDelegate::getInstance();
    if (delegate.external)
        return {{"bind", delegate.LoginState() == ESDKLoginState::Default}, {"platform", delegatePlatform}};

    logInfo("Wendaro Game sign");
    return {{"bind", !WendaroServer::GetInstance()->m_isQuickAccount},
            {"platform", delegate.usesAccountServer() ? 0 : AndroidSDK::GetPlatformNum()}};
}

}  // namespace

void Service::connectServer() {
    requestUncounted(Command::ConnectServer);
}

void Service::breakConnect() {
    requestUncounted(Command::BreakConnect);
}

void Service::reconnectCommand() {
    requestUncounted(Command::Reconnect);
}

void Service::sign(const std::string& account, const std::string& password, int platform) {
    UIWaitingWindow::CreateWaitingWindow(true);
    // A stored login wins over the arguments: account, password and platform are not looked at in
    // this case. To sign in with another account, the stored text has to be emptied first.
    if (const std::string saved = savedReLogin(); !saved.empty()) {
        addMessage(saved);
        return;
    }

    ServiceMessage login = loginOrigin(platform);
    login.set("account", account);
    login.set("passWord", password);
    login.set("ran", GetServerRanom());

    // Saved first: the network thread takes its copy as soon as the login has gone out.
    saveReLogin(login);
    requestUncounted(Command::Sign, login);
}

// The hardware text gets a leading "#", so "ab12" is sent as "#ab12". The platform is taken from
// `AndroidSDK`, not from the caller.
void Service::regist(const std::string& account, const std::string& password, const std::string& hardware,
                     const std::string& userName, int leaderID) {
    logInfo("Wendaro Game regist");
    request("regist", {{"ChildChannelId", AndroidSDK::GetChildChannelId()},
                       {"account", account},
                       {"passWord", password},
                       {"hardware", "#" + hardware},
                       {"userName", userName},
                       {"leaderID", leaderID},
                       {"platform", AndroidSDK::GetPlatformNum()}});
}

void Service::WenDaroSessionID(const std::string& uin, const std::string& sessionID, const std::string& tokenKey,
                               int platform) {
    UIWaitingWindow::CreateWaitingWindow(false);
    request("WenDaroSessionID",
            {{"Uin", uin}, {"sessionID", sessionID}, {"tokenKey", tokenKey}, {"platform", platform}});
}

// Carries the same keys as `WenDaroSessionID`, but the platform is fixed to the text "0".
void Service::checkSessionID(const std::string& uin, const std::string& sessionID, const std::string& tokenKey) {
    requestAndWait("checkSessionID",
                   {{"Uin", uin}, {"sessionID", sessionID}, {"tokenKey", tokenKey}, {"platform", "0"}});
}

void Service::bind(const std::string& account, const std::string& password) {
    request("bind", {{"account", account}, {"passWord", password}});
}

void Service::ChangePassword(const std::string& oldPassword, const std::string& newPassword) {
    request(Command::ChangePassword, {{"oldPassword", oldPassword}, {"newPassword", newPassword}});
}

void Service::getUDID() {
    request("GetUDID");
}

void Service::ASCheckKey(const std::string& token) {
    requestUncounted("ASCheckKey", {{"tokenKey", token}});
}

void Service::PPCheckKey(const std::string& token) {
    requestUncounted("PPCheckKey", {{"tokenKey", token}});
}

void Service::KYCheckKey(const std::string& token) {
    UIWaitingWindow::CreateWaitingWindow(true);
    requestUncounted("KYCheckKey", {{"tokenKey", token}});
}

}  // namespace kvor
