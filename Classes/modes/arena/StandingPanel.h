#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

class UserInfo;
struct TRankRewardTable;

/// A player's standing in the arena as it is when the panel is made: rank, glory, place and daily reward.
class StandingPanel : public Sprite {
public:
    explicit StandingPanel(const UserInfo& player);

private:
    void addIdentity(const UserInfo& player);
    void addPlace(int place);
    void addRewardBox(float y, const std::string& heading, const TRankRewardTable* band);
    void addHint(int place, int gold);
};

}  // namespace kvor
