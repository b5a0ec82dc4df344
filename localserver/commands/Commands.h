#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "localserver/game/Work.h"

namespace localserver {

/// What the game server can do, by the name of the request. Each topic's file adds its own.
struct Commands {
    using Handler = std::function<void(Request&)>;

    std::map<std::string, Handler> beforeLogin;
    std::map<std::string, Handler> signedIn;
    /// Run several times a second.
    std::vector<std::function<void(Work&)>> timers;
};

Commands allCommands();

void addLoginCommands(Commands& commands);
void addCardCommands(Commands& commands);
void addCampaignCommands(Commands& commands);
void addActionBattleCommands(Commands& commands);
void addMarketCommands(Commands& commands);
void addPaymentCommands(Commands& commands);
void addSocialCommands(Commands& commands);
void addRewardCommands(Commands& commands);
void addCalendarCommands(Commands& commands);
void addArenaCommands(Commands& commands);
void addMatchmakingCommands(Commands& commands);
void addMatchCommands(Commands& commands);
void addLeagueCommands(Commands& commands);

}  // namespace localserver
