#include "localserver/model/StartingKit.h"

namespace localserver {

Player newRecruit(int leaderChoice, Time now) {
    Player player;
    // The tutorial plays these by their places in the team and counts on there being no spare card.
    player.teams[0] = {10000 + leaderChoice, 21001, 21002, 21003, 40001};
    for (const CardId card : player.teams[0])
        player.addCard(card);

    player.receive({.gold = 300, .money = 3000, .fragments = 40, .energy = player.maxEnergy()});
    player.cardCapacity = 100;
    player.energyCountedAt = now;
    player.arena.pointsCountedAt = now;
    player.sendMail(
        now, "Welcome to the front",
        "Commander, headquarters is glad to have you. These funds should see your first units equipped.",
        {.gold = 100, .money = 5000});
    return player;
}

}  // namespace localserver
