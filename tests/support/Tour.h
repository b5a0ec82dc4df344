#pragma once

#include <functional>
#include <string>

#include "localserver/model/Player.h"

// The ways to every screen of the game and its main dialogs, as the tour of the game takes them.

namespace support {

class Player;

/// Called with a short name for each screen or dialog, once it has come into sight and settled.
using Look = std::function<void(const std::string& name)>;

/// A seed: a player of level 30, rich in every currency, with a strong team, spare cards and fragments to
/// work with, and the first 23 missions won with three stars.
void veteran(localserver::Player& me);
/// The veteran, with a mail a day old in the mailbox and mission 23 won five times today, as the other page's
/// and the campaign's visits want it.
void veteranWithMail(localserver::Player& me);

/// The name that the new player takes.
inline constexpr auto kRecruit = "Recruit";

/// From the launch of a profile that has no player yet, to the tutorial's first step.
void visitTheWayIntoTheTutorial(Player& player, const Look& look);

// Each of these starts on a page with the bottom bar, the home page where it says so, after a veteran's login.

/// On the home page: the player's information, the chat, the login gifts, the roll call, the awards, the
/// first recharge and the recharge.
void visitTheHomePageAndItsPopups(Player& player, const Look& look);
/// The settings, the ranking, the announcements, the mail, the gift code, the handbook and a card's popup.
void visitTheOtherPage(Player& player, const Look& look);
/// The campaign, the sweep of mission 23, the action battles and the choice of one.
void visitTheCampaignAndTheActionBattles(Player& player, const Look& look);
/// The team, the upgrade, the sale, the composition and the copy of cards.
void visitTheCardHub(Player& player, const Look& look);
/// The draws and the choice of ten, the card shop and the items.
void visitTheMarket(Player& player, const Look& look);
/// The arena, its protection, its rules and its reports.
void visitTheArena(Player& player, const Look& look);
/// The league's start, its catalogue, its ticket, the deck, its main page and its shop.
void visitTheLeague(Player& player, const Look& look);
/// On the home page: the list of live matches.
void visitThePvpList(Player& player, const Look& look);
/// A mission from its opening through a defeat and its tips to a victory.
void visitABattleToDefeatAndVictory(Player& player, const Look& look);

}  // namespace support
