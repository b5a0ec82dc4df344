/*
 * Keeps one settings object in memory and copies it to and from the user defaults. `GetInstance`
 * creates it with default values, `loadData` fills it, and `deleteInstance` writes it back before
 * freeing it. Keys are built at the moment of each call, so a save after another player signs in
 * goes under that player's id.
 */
#include "core/LocalRecord.h"

#include "core/player/UserInfo.h"
#include "engine/io/UserDefaults.h"

namespace kvor {

namespace {

constexpr auto kFightSpeed = "fightSpeed";
constexpr auto kPlateX = "platePointX";
constexpr auto kPlateY = "platePointY";
constexpr auto kMusic = "isMusicOn";
constexpr auto kSound = "isSoundOn";
constexpr auto kLastServer = "lastServerID";

std::unique_ptr<LocalRecord> instance;

}  // namespace

LocalRecord* LocalRecord::GetInstance() {
    if (!instance)
        instance = std::make_unique<LocalRecord>();
    return instance.get();
}

void LocalRecord::deleteInstance() {
    if (instance)
        instance->saveData();
    instance.reset();
}

void LocalRecord::loadData() {
    const LocalRecord fresh;
    const UserDefaults& store = userDefaults();
    fightSpeed = store.getInt(convertKey(kFightSpeed), fresh.fightSpeed);
    platePointX = store.getFloat(convertKey(kPlateX), fresh.platePointX);
    platePointY = store.getFloat(convertKey(kPlateY), fresh.platePointY);
    // The fallback is true although the member starts as false, so music is off until `loadData`
    // runs.
    isMusicOn = store.getBool(kMusic, true);
    isSoundOn = store.getBool(kSound, true);
    lastServerID = store.getInt(kLastServer, fresh.lastServerID);
    loaded_ = true;
}

void LocalRecord::saveData() const {
    if (!loaded_)
        return;
    UserDefaults& store = userDefaults();
    store.setInt(convertKey(kFightSpeed), fightSpeed);
    store.setFloat(convertKey(kPlateX), platePointX);
    store.setFloat(convertKey(kPlateY), platePointY);
    store.setBool(kMusic, isMusicOn);
    store.setBool(kSound, isSoundOn);
    store.setInt(kLastServer, lastServerID);
}

std::string LocalRecord::convertKey(const std::string& name) {
    const UserInfo* player = ownPlayer();
    // Id 42 turns `fightSpeed` into `42_fightSpeed`.
    return player ? std::to_string(player->userId) + '_' + name : name;
}

}  // namespace kvor
