#pragma once

#include <map>
#include <string>

#include "core/ScreenKey.h"
#include "core/player/UserInfo.h"

namespace kvor {

/// Remembers which top-level screen is open.
class UIManage {
public:
    eUIController getUIController() const { return current_; }
    void setUIController(eUIController page) { current_ = page; }

private:
    eUIController current_ = eUIController::None;
};

/// Owns the record of every side by its key. The computer's side exists from the start.
class userManager {
public:
    static userManager* getSingle();
    /// Also forgets `me` and `he`.
    static void deleteInstance();

    userManager();

    /// Null when no side has the key.
    UserInfo* get(const std::string& key) const;
    /// Replaces the side by a new one at the start of the campaign.
    UserInfo& init(const std::string& key);
    bool del(const std::string& key);

    UIManage uiManage;

private:
    std::map<std::string, Ref<UserInfo>> users_;
};

}  // namespace kvor
