/*
 * Checks the exchange between the game and its Java side without a device. A test sets what Java
 * returns in java.answers, passes in SDK results through ReceiveMessage, and reads the calls the
 * game made from java.calls. Login and start-up results are kept in static members of
 * SDKDataManager, so a later message in a test meets what an earlier one left there. The JSON
 * class that carries such data is tested on its own at the end.
 */
#include "core/platform/AndroidSDK.h"
#include "core/platform/GameStepManager.h"
#include "core/platform/SDKDataManager.h"
#include "core/platform/SDKDelegate.h"
#include "core/platform/SimpleJson.h"
#include "core/platform/TalkingDataManager.h"
#include "engine/io/UserDefaults.h"
#include "server/Service.h"
#include "tests/support/GameFixture.h"

namespace kvor {
namespace {

using Calls = std::vector<JavaArguments>;

class Platform : public support::GameFixture {
protected:
    /// The session request that a login result leads to; empty when there is none.
    std::string logIn(int platform, const char* payload) {
        java.answers["GetPlatformNum"] = platform;
        ReceiveMessage("sdk", "LoginResult", payload);
        // The pending requests are read under the session mutex. Taking the whole list out leaves
        // it empty, so the next login sees only its own request.
        const std::lock_guard lock(Service::sessionMutex);
        return std::exchange(game().pendingRequests, {})["WenDaroSessionIDOK"];
    }

    static bool holds(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(Platform, MissingOrUnusableAnswersGiveTheFallbacks) {
    EXPECT_EQ(AndroidSDK::GetPlatformNum(), 1001);
    EXPECT_EQ(AndroidSDK::GetAbsolutePath(), "/data/data/org.Harbex.Kvor/files/");

    // An answer can be present and still be unusable: an empty ID and a MAC address that is too
    // short lead to the same fallbacks as no answer. The path gets its slash added without a look
    // at its end, hence the two slashes.
    java.answers = {{"GetAndroidId", ""}, {"getLocalMacAddress", "12:34"}, {"GetAbsolutePath", "/files/"}};
    EXPECT_EQ(AndroidSDK::GetAndroidId(), "ABCDEFG");
    EXPECT_EQ(AndroidSDK::GetPureMac(), "a1b2c3d4e5f6");
    EXPECT_EQ(AndroidSDK::GetAbsolutePath(), "/files//");
}

TEST_F(Platform, OnlyTodaysCodeOpensTheDebugModeAndNoCodeIsSent) {
    // CheckKey changes the line in place, so the lambda works on its own copy and returns what
    // would be left to send.
    const auto checked = [](std::string line) {
        AndroidSDK::CheckKey(line);
        return line;
    };
    signIn().leaderCardId = 10001;

    EXPECT_EQ(checked("hello ^_^"), "hello ^_^");
    EXPECT_EQ(checked("so long~ ^_^."), "so long~ ^_^.");
    // The number before the ^ is the leader card set above. A line of this form is emptied whether
    // or not the code is right, while ordinary chat with the same symbols passes unchanged.
    EXPECT_EQ(checked("10001^5~14"), "");
    EXPECT_FALSE(AndroidSDK::is);
    EXPECT_EQ(checked("10001^5~15"), "");
    EXPECT_TRUE(AndroidSDK::is);
}

TEST_F(Platform, OnlyAnExactTrueInitialisesTheSdk) {
    ReceiveMessage("sdk", "InitResult", "true");
    EXPECT_TRUE(SDKDataManager::InitOK);
    // Any other text counts as a failure and also takes back an earlier success.
    ReceiveMessage("sdk", "InitResult", "True");
    EXPECT_FALSE(SDKDataManager::InitOK);
}

TEST_F(Platform, ALoginResultAsksTheGameServerToCheckTheSession) {
    // An empty user name is replaced by the user ID, and a result without a session sends 0 in its
    // place.
    std::string request = logIn(1001, R"({"result":"1","platform_user_id":"u7","platform_user_name":""})");
    EXPECT_PRED2(holds, request, "Uin:u7");
    EXPECT_PRED2(holds, request, "sessionID:0");
    EXPECT_EQ(SDKDataManager::platform_user_name, "u7");

    // A failed login sends no request and leaves the user of the last good login in place.
    EXPECT_EQ(logIn(1001, R"({"result":"0","platform_user_id":"other"})"), "");
    EXPECT_EQ(SDKDataManager::platform_user_id, "u7");

    // The result may also be a number. On this platform the code is put together from n, v, h and
    // t in that fixed order, and the absent h keeps its place with an empty value.
    logIn(2015, R"({"result":1,"platform_user_id":"u7","n":"a","v":2,"t":"d"})");
    EXPECT_EQ(SDKDataManager::auth_code, "n|a;v|2;h|;t|d");

    request = logIn(2023, R"({"result":"1","platform_user_id":"u7","session":"s3cret"})");
    EXPECT_PRED2(holds, request, "sessionID:s3cret");
    // The session goes into the request, but the stored copy stays at 0 and the log must not
    // contain it.
    EXPECT_EQ(SDKDataManager::session, "0");
    EXPECT_FALSE(sandbox.logged("s3cret"));
}

TEST_F(Platform, ALogoutEndsTheGameOnSomePlatformsOnly) {
    // The platform that must not end the game comes first, because the director is already ending
    // after the second case.
    for (const auto& [platform, ends] : {std::pair{2009, false}, {2018, true}}) {
        java.answers["GetPlatformNum"] = platform;
        ReceiveMessage("sdk", "LogoutResult", "");
        EXPECT_EQ(director().isEnding(), ends) << platform;
    }
}

TEST_F(Platform, AProductIsFoundByTheLastDigitOfItsId) {
    // Product 3 is gold13, whose ID ends in 3, and not gold31, which merely contains the digit.
    // The entry with an empty ID has no last character and must be passed over; without a match
    // the result has an empty ID.
    SDKDataManager::priceList = {{"", 0, 0}, {"gold31", 6, 60}, {"gold13", 30, 330}};
    EXPECT_EQ(SDKDataManager::GetProductID(3).amount, 330);
    EXPECT_EQ(SDKDataManager::GetProductID(2).productId, "");
}

TEST_F(Platform, OnlyAnInstalledDelegateIsExternal) {
    SDKDelegate::setDelegate(nullptr);
    EXPECT_FALSE(SDKDelegate::getInstance()->external);
    // The installed object has the plain SDKDelegate type, so the mark comes from installing it
    // and not from its class. With none installed, getInstance still returns a usable delegate.
    SDKDelegate::setDelegate(std::make_unique<SDKDelegate>());
    EXPECT_TRUE(SDKDelegate::getInstance()->external);
}

TEST_F(Platform, AnalyticsTextsReachJavaAsUtf8) {
    TalkingDataManager::shared()->onPurchase(PurchaseItem::kDrawForGold, 1, 280);
    // The signature asks for a string, an int and a double, so the price of 280 has to arrive as
    // 280.0.
    EXPECT_EQ(java.calls.back().method.signature, "(Ljava/lang/String;ID)V");
    EXPECT_EQ(java.calls.back().arguments, (JavaArguments{"钻石抽卡", 1, 280.0}));

    TalkingDataManager::shared()->onFailded("Beachhead", FailureCause::kBattleLost);
    EXPECT_EQ(java.callsOf("onFailed"), (Calls{{"Beachhead", "打开失败"}}));
}

TEST_F(Platform, StepsAreReportedUntilTheTutorialHasEnded) {
    // Sending a step also fills in the device ID, here with the fallback because Java has no
    // answer set.
    GameStepManager::getInstance()->Send(3);
    EXPECT_EQ(game().deviceId, "ABCDEFG");

    // This stored flag marks the tutorial as ended; step 4 is then dropped and only step 3 is
    // found among the calls.
    userDefaults().setBool("Send_Step_New", true);
    GameStepManager::getInstance()->Send(4);
    EXPECT_EQ(java.callsOf("onEvent"), (Calls{{"step_3", "step", "3"}}));
}

TEST(SimpleJson, WritesEscapedMembersOfAnyLengthInOrder) {
    SimpleJson json;
    EXPECT_EQ(json.GetJsonString(), "{}");

    const std::string longName(300, 'x');
    json.Add("price", 6.f);
    json.Add("count", -1);
    json.Add("ok", true);
    json.Add("name", "a\"b\\c\n");
    json.Add("long", longName);
    EXPECT_EQ(json.GetJsonString(),
              R"({"price":6.00,"count":-1,"ok":true,"name":"a\"b\\c\u000a","long":")" + longName + "\"}");
}

TEST(SimpleJson, ReadsFlatObjectsAndSkipsMalformedMembers) {
    const std::vector<std::pair<const char*, SimpleJson::Values>> cases{
        {R"(x{"a":"text","b":12,"c":"","b":true}y)", {{"a", "text"}, {"b", "true"}, {"c", ""}}},
        {R"({"a",,:,x:1,"b":","c":,"d":"h:1","e":1})", {{"e", "1"}}},
        {R"({"a":"x\"y\\z\u000a","b":"\u00zz"})", {{"a", "x\"y\\z\n"}, {"b", "\\u00zz"}}},
        {R"(}{"a":1})", {}},
        {R"({"a":1)", {}},
        {R"("a":1})", {}},
        {"", {}},
    };
    for (const auto& [text, values] : cases)
        EXPECT_EQ(SimpleJson::GetJsonData(text), values) << text;
}

}  // namespace
}  // namespace kvor
