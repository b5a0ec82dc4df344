/*
 * Builds the full command table: one empty Commands passes through every topic's add function in
 * turn, and each puts its own handlers into it.
 */
#include "localserver/commands/Commands.h"

namespace localserver {

Commands allCommands() {
    Commands commands;
    for (const auto add :
         {addLoginCommands, addCardCommands, addCampaignCommands, addActionBattleCommands, addMarketCommands,
          addPaymentCommands, addSocialCommands, addRewardCommands, addCalendarCommands, addArenaCommands,
          addMatchmakingCommands, addMatchCommands, addLeagueCommands})
        add(commands);
    return commands;
}

}  // namespace localserver
