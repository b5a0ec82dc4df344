/*
 * Tells the analytics and, on some platforms, the platform's SDK about a registration or login.
 * reportAccount sets the account data that both events share, and it runs before the event itself
 * is sent. Role data takes a separate path: sendRoleData builds JSON in the form chosen by the
 * platform number and passes it to the SDK. reportLogin does not call it, so a caller that wants
 * both must make both calls.
 */
#include "server/replies/LoginReports.h"

#include "core/platform/AndroidSDK.h"
#include "core/platform/AndroidTalkingData.h"
#include "core/platform/SimpleJson.h"
#include "core/platform/WendaroSDK.h"
#include "entry/start/ServerListMode.h"

namespace kvor {
namespace {

constexpr int kPlatformCountingRegistrations = 2020;

void sendToSdk(const SimpleJson& roleData) {
    // Like every payload of the SDK's, it stays out of the log.
    WendaroSDK::doSthForSDK(roleData.GetJsonString());
}

void reportAccount(const ServiceMessage& reply, int level) {
    // The account is set first, and the level, server and type after it.
    AndroidTalkingData::setAccount(reply.text("userID"));
    AndroidTalkingData::setLevel(level);
    AndroidTalkingData::setGameServer(lastServerName());
    AndroidTalkingData::setAccountType(AndroidSDK::GetPlatformNum());
}

}  // namespace

void reportRegistration(const ServiceMessage& reply) {
    // A new player is reported with level 1, whatever the reply says; reportLogin takes the level
    // from the reply.
    reportAccount(reply, 1);
    if (AndroidSDK::GetPlatformNum() == kPlatformCountingRegistrations) {
        SimpleJson json;
        // This platform gets id 1 at registration and id 2, together with the user's id, from
        // sendRoleData.
        json.Add("id", 1);
        json.Add("serverid", settings().lastServerID);
        sendToSdk(json);
    }
    AndroidTalkingData::AppCPAonRegister(game().accountName);
}

void sendRoleData(const ServiceMessage& login) {
    const int serverId = settings().lastServerID;
    SimpleJson json;
    // The key names and their spelling differ by platform, such as "roleId" for 2005 and "RoleId"
    // for 2023, so the cases can't be merged. The level goes out as text, the server's id as the
    // settings hold it.
    switch (AndroidSDK::GetPlatformNum()) {
        case 2004:
            json.Add("service", lastServerName());
            json.Add("role", login.text("userName"));
            json.Add("level", login.text("level"));
            break;
        case 2005:
            json.Add("roleId", login.text("userID"));
            json.Add("roleName", login.text("userName"));
            json.Add("roleLevel", login.text("level"));
            json.Add("zoneId", serverId);
            json.Add("zoneName", lastServerName());
            break;
        // This platform gets a fixed message without any role data.
        case 2017: json.Add("id", "initPay"); break;
        case 2020:
            json.Add("id", 2);
            json.Add("serverid", serverId);
            json.Add("userID", login.text("userID"));
            break;
        case 2023:
            json.Add("ServerId", serverId);
            json.Add("ServerName", lastServerName());
            json.Add("RoleId", login.text("userID"));
            json.Add("RoleName", login.text("userName"));
            json.Add("RoleLevel", login.text("level"));
            break;
        // Returning here skips sendToSdk, so other platforms get no message, not even an empty
        // one.
        default: return;
    }
    sendToSdk(json);
}

void reportLogin(const ServiceMessage& login) {
    reportAccount(login, login.number("level"));
    AndroidTalkingData::setAccountName(game().accountName);
    AndroidTalkingData::AppCPAonLogin(game().accountName);
}

}  // namespace kvor
