/*
 * Handles the replies around signing in: session checks, registration, binding an account, the
 * password, the tutorial's progress and the forced end of a session. A confirmed session leads
 * straight to the next login step, with the user's data stored first because that step reads it.
 * Screens such as SelectLeader or UIBind are told of a success, usually only while they are open.
 * Registration is also passed on to the reports for analytics.
 */
#include "core/GlobalData.h"
#include "core/platform/AndroidSDK.h"
#include "core/platform/AndroidTalkingData.h"
#include "core/platform/SDKDataManager.h"
#include "core/platform/SDKDelegate.h"
#include "core/widgets/CMessageBox.h"
#include "entry/SelectLeader.h"
#include "entry/account/GameAccountDialogs.h"
#include "home/other/UIother.h"
#include "server/Service.h"
#include "server/replies/LoginReports.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

constexpr int kSessionClosedText = 31053;
constexpr int kSignedInElsewhereText = 31058;

constexpr int kAccountOfAnotherPlayer = 20007;

/// Their SDKs learn who the user is only from the game server.
constexpr std::array kPlatformsNamedByServer{2001, 2005, 2009, 2010, 2012, 3001};

int endSession(int reason) {
    // The player learns the reason from the box, and its button runs KickOffCallback. The result
    // is kApplied, as the message itself was handled.
    showMessageBox({.title = text(Text::NoticeTitle), .text = text(reason), .onButton = &UIother::KickOffCallback},
                   ZOrder::ServerError);
    return Service::kApplied;
}

int finishKeyCheck(const ServiceMessage& reply) {
    return finishRequest(reply, ResultTest::Numeric) ? Service::kApplied : Service::kFailed;
}

}  // namespace

int Service::WenDaroSessionIDOK(const ServiceMessage& reply) {
    using Sdk = SDKDataManager;
    if (!finishRequest(reply, ResultTest::Numeric)) {
        logInfo("WenDaroSessionIDFailed");
        return kFailed;
    }
    logInfo("WenDaroSessionIDOK");
    // Without a "sessionID" the token obtained earlier stays in use.
    if (reply.has("sessionID"))
        Sdk::access_token = reply.text("sessionID");

    const std::string& uin = reply.text("Uin");
    logInfo("Uin=%s", uin.c_str());
    // On the listed platforms id, name and nick all become the server's Uin; on others the three
    // keep what they held.
    if (std::ranges::count(kPlatformsNamedByServer, AndroidSDK::GetPlatformNum()) > 0)
        Sdk::platform_user_id = Sdk::platform_user_name = Sdk::platform_user_nick = uin;

    // Name and password are stored first, since sign takes them from the game's state.
    game().accountName = uin;
    game().accountPassword = Sdk::platform_password;
    sign(game().accountName, game().accountPassword, 0);
    return kApplied;
}

int Service::checkSessionIDOK(const ServiceMessage& reply) {
    if (!finishRequest(reply, ResultTest::Numeric))
        return kFailed;
    logInfo("checkSessionIDOK");
    SDKDelegate& sdk = *SDKDelegate::getInstance();
    // Must precede the login call, which reads the id back through getUserID.
    sdk.setUserID(reply.text("uin"));
    sdk.SDK_Server_Login(sdk.getUserID(), sdk.LoginState(), sdk.getSessionID());
    return kApplied;
}

int Service::registOK(const ServiceMessage& reply) {
    if (!finishRequest(reply, ResultTest::Numeric))
        return kFailed;
    // The screen is told only if the text of "result" is "ok" and SelectLeader is open; the report
    // below goes out for every reply that passed the check.
    if (reply.text("result") == "ok" && findScreen<SelectLeader>())
        SelectLeader::UUIDRegisterSuccess();
    reportRegistration(reply);
    return kApplied;
}

int Service::bindOK(const ServiceMessage& reply) {
    SDKDelegate& sdk = *SDKDelegate::getInstance();
    const bool onStore = sdk.platformKind == PlatformKind::kStore;
    // The code is read here instead of by finishRequest, because on the store platform one refusal
    // is no error for the player: if the account belongs to another player, the SDK is asked to
    // change the user. The binding itself has still failed, so the result is kFailed.
    if (const int code = reply.resultCode(); code != 0) {
        if (onStore && code == kAccountOfAnotherPlayer)
            sdk.SDK_Server_ChangeUser(sdk.getUserID(), sdk.getSessionID());
        else
            showServerError(code, ZOrder::Page);
        return kFailed;
    }

    game().accountBound = true;
    // On the store platform the success is handled even without an open UIBind.
    if (findScreen<UIBind>() || onStore)
        UIBind::BindSuccess();
    applyPushGain(reply);
    // Only the store platform disables the entry, and only on a page that is open now.
    if (auto* other = findScreen<UIother>(); other && onStore)
        other->disableBindEntry();
    AndroidTalkingData::setAccountName(game().accountName);
    AndroidTalkingData::setAccountType(AndroidSDK::GetPlatformNum());
    return kApplied;
}

int Service::ChangePasswordOK(const ServiceMessage& reply) {
    if (!checkResult(reply))
        return kFailed;
    if (findScreen<UIChangePassword>())
        UIChangePassword::ChangePasswordSuccess();
    return kApplied;
}

int Service::getUDIDOK(const ServiceMessage& reply) {
    if (!finishRequest(reply))
        return kFailed;
    game().udid = reply.text("UDID");
    logInfo("UDID %s", game().udid.c_str());
    return kApplied;
}

int Service::guideOK(const ServiceMessage& reply) {
    if (!checkResult(reply))
        return kFailed;
    // Index and mark are independent: a reply may bring just one, and the other keeps its value.
    if (reply.has("index"))
        game().guideIndex = reply.number("index");
    if (reply.has("mark"))
        game().guideMark = reply.number("mark");
    return kApplied;
}

// Differs from kickOffOK only in the text shown; neither reads the reply.
int Service::kickOK(const ServiceMessage& /*reply*/) {
    return endSession(kSignedInElsewhereText);
}

int Service::kickOffOK(const ServiceMessage& /*reply*/) {
    return endSession(kSessionClosedText);
}

int Service::PPCheckKeyOK(const ServiceMessage& reply) {
    return finishKeyCheck(reply);
}

int Service::ASCheckKeyOK(const ServiceMessage& reply) {
    return finishKeyCheck(reply);
}

int Service::KYCheckKeyOK(const ServiceMessage& reply) {
    return finishKeyCheck(reply);
}

}  // namespace kvor
