#pragma once

#include "localserver/game/Work.h"

namespace localserver {

/// How many rows of the awards page can be collected now.
struct WaitingRewards {
    int rewards = 0;
    int achievements = 0;
    int dailyTasks = 0;

    int total() const { return rewards + achievements + dailyTasks; }
};

WaitingRewards waitingRewards(Work& work, const Player& player);

/// Credits the goods and names their amounts in a claim's reply.
Message& replyWithClaim(Request& request, const Goods& goods);

}  // namespace localserver
