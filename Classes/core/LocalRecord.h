#pragma once

#include <string>

namespace kvor {

/// The player's settings on this device. The battle settings are kept per account.
class LocalRecord {
public:
    static LocalRecord* GetInstance();
    /// Saves the settings first.
    static void deleteInstance();

    void loadData();
    /// Does nothing before the first `loadData`, so that defaults never replace stored settings.
    void saveData() const;
    /// The key of a per-account setting; the plain name while signed out.
    static std::string convertKey(const std::string& name);

    int fightSpeed = 1;
    float platePointX = 750;
    float platePointY = 120;
    bool isMusicOn = false;
    bool isSoundOn = false;
    int lastServerID = 1;

private:
    bool loaded_ = false;
};

inline LocalRecord& settings() {
    return *LocalRecord::GetInstance();
}

}  // namespace kvor
