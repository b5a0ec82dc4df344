#include "core/player/UserInfo.h"

namespace kvor {

// TODO: not built yet
void UserInfo::PrepareToFight(int, int, const std::vector<XmlMission>&) {}
void UserInfo::PrepareToPK(std::int64_t, const std::vector<std::string>&) {}
void UserInfo::PrepareToPVP(std::int64_t, const std::vector<std::string>&, bool) {}
void UserInfo::PrepareToVideo(std::int64_t) {}
void UserInfo::PrepareToActionBattle(std::vector<std::string>, int) {}
void UserInfo::initEnemy(const std::vector<std::string>&) {}
void UserInfo::AddEnvironment() {}

}  // namespace kvor
