#pragma once

#include <atomic>
#include <string>

namespace kvor {

/// Device facts and services of the Java activity. A query whose Java method is missing gives a fallback.
class AndroidSDK {
public:
    static constexpr int kDefaultPlatform = 1001;

    static std::string GetAndroidId();
    static std::string GetDeviceId();
    static std::string GetDeviceModel();
    static std::string GetAPNType();
    static std::string GetIP();
    static std::string GetMac();
    /// The MAC address without its colons.
    static std::string GetPureMac();
    /// The writable directory, with "/" appended.
    static std::string GetAbsolutePath();
    static std::string GetChildChannelId();
    static std::string GetAppVersion();
    static int GetPlatformNum();

    /// Returns at once; the Java side reports the end through `VideoFinished`.
    static void PlayVideo(const char* path);
    static void OpenURL(const std::string& url);
    static void RestartApplication();

    /// Switches the debug mode on when the chat line is today's code, and empties any line that looks like one.
    static void CheckKey(std::string& line);
    /// In debug mode, gives the player a local copy of the card that the card popup shows.
    static void KeyMenu();

    // Filled once by the logo screen.
    static inline int PlatformNum = kDefaultPlatform;
    static inline std::string AppVersion;
    static inline std::string AbsolutePath;
    static inline bool isWIFI = false;

    /// The intro video has ended, so music may play.
    static inline std::atomic<bool> isMusicOn = false;
    /// The debug mode is on.
    static inline bool is = false;
};

/// A result of the publisher's SDK. Main thread only.
void ReceiveMessage(const char* tag, const char* kind, const char* payload);

/// The intro video has ended. Any thread may call it.
void VideoFinished();

}  // namespace kvor
