// These tests run inside a JVM: Kvor.java loads them together with the JNI functions.

#include <gtest/gtest.h>
#include <jni.h>

#include <thread>

#include "core/platform/AndroidSDK.h"
#include "core/platform/AndroidTalkingData.h"
#include "core/platform/JavaHost.h"
#include "core/platform/SDKDataManager.h"
#include "core/platform/WendaroSDK.h"
#include "engine/scene/Director.h"

namespace kvor {
namespace {

// Asks the Java side for the last call it noted. An empty result makes value() throw, which fails
// the test.
std::string lastCall() {
    return std::get<std::string>(callJava({"lastCall", "()Ljava/lang/String;"}).value());
}

TEST(Jni, CallsStaticAndInstanceMethods) {
    EXPECT_EQ(AndroidSDK::GetAndroidId(), "android-7");
    EXPECT_EQ(AndroidSDK::GetPlatformNum(), 2009);
    AndroidSDK::RestartApplication();
    EXPECT_EQ(lastCall(), "restart");
}

TEST(Jni, TextsCrossIntactInBothDirections) {
    EXPECT_EQ(AndroidSDK::GetDeviceId(), "设备-é-🚀");
    EXPECT_EQ(AndroidSDK::GetAppVersion(), "");
    // The rocket lies outside the basic plane: four bytes in UTF-8, but two units in Java's
    // UTF-16. JNI's modified UTF-8 encodes it differently again, so a plain conversion would
    // garble it.
    AndroidTalkingData::onPurchase("弹药🚀", 3, 1.5);
    EXPECT_EQ(lastCall(), "弹药🚀 (3) 3 1.5");
}

TEST(Jni, WhatIsMissingOrThrowsGivesTheFallback) {
    EXPECT_EQ(AndroidSDK::GetDeviceModel(), "0");
    EXPECT_EQ(AndroidSDK::GetChildChannelId(), "201000000");
    EXPECT_EQ(AndroidSDK::GetIP(), "");
    // Nothing to compare; the call only has to return.
    WendaroSDK::Login();

    tellJava("setActivityExists", {0});
    EXPECT_EQ(AndroidSDK::GetPlatformNum(), 1001);
    // Puts the activity back, which also spares the tests that follow.
    tellJava("setActivityExists", {1});
    EXPECT_EQ(AndroidSDK::GetPlatformNum(), 2009);
}

TEST(Jni, ANativeThreadMayCallJava) {
    std::string id;
    // A thread started natively is unknown to the JVM and must be attached before it can use JNI.
    std::thread([&id] { id = AndroidSDK::GetAndroidId(); }).join();
    EXPECT_EQ(id, "android-7");
}

TEST(Jni, AMessageFromAnotherThreadWaitsForTheNextFrame) {
    AndroidSDK::PlayVideo("begin.mp4");
    EXPECT_TRUE(AndroidSDK::isMusicOn);
    EXPECT_FALSE(SDKDataManager::InitOK);

    // A step of no time is enough to deliver the waiting message.
    engine::director().step(0);
    EXPECT_TRUE(SDKDataManager::InitOK);
}

}  // namespace
}  // namespace kvor

// Hands the result to Java: 0 when every test passed.
extern "C" JNIEXPORT jint JNICALL Java_org_Harbex_Kvor_Kvor_runTests(JNIEnv* /*env*/, jclass /*activity*/) {
    testing::InitGoogleTest();
    return RUN_ALL_TESTS();
}
