/*
 * Keeps the records of all sides in one map behind a manager that is built on first use. The
 * computer's side is made with the manager and gets no campaign progress; init adds that for the
 * sides it creates.
 */
#include "core/player/userManager.h"

namespace kvor {

namespace {

std::unique_ptr<userManager> instance;

}  // namespace

userManager* userManager::getSingle() {
    if (!instance)
        instance = std::make_unique<userManager>();
    return instance.get();
}

void userManager::deleteInstance() {
    instance.reset();
    // Runs after the reset, once the manager has let go of its records.
    collectUnreferenced();
    me.clear();
    he = kComputerSide;
}

userManager::userManager() {
    users_[kComputerSide] = make<UserInfo>(kComputerSide);
}

UserInfo* userManager::get(const std::string& key) const {
    const auto found = users_.find(key);
    return found == users_.end() ? nullptr : found->second.get();
}

UserInfo& userManager::init(const std::string& key) {
    const auto user = make<UserInfo>(key);
    user->initMis(game().missionTable);
    user->initMisArea(game().missionAreaTable);
    // The map drops its reference to a former record under this key, so pointers from an earlier
    // get() should be fetched again.
    users_[key] = user;
    return *user;
}

bool userManager::del(const std::string& key) {
    return users_.erase(key) > 0;
}

UserInfo* findPlayer(const std::string& sideKey) {
    return userManager::getSingle()->get(sideKey);
}

UserInfo* ownPlayer() {
    // Before a side key is set there is no own player, and the lookup is skipped.
    return me.empty() ? nullptr : findPlayer(me);
}

}  // namespace kvor
