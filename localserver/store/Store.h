#pragma once

#include <optional>
#include <string>
#include <vector>

#include "localserver/model/Match.h"
#include "localserver/store/Database.h"

namespace localserver {

/// Everything that the servers keep. A player is one row whose state is a JSON document.
class Store : public Database {
public:
    explicit Store(const std::string& path);

    std::optional<Player> loadPlayer(PlayerId id);
    std::optional<PlayerId> playerOfAccount(const std::string& account);
    std::optional<PlayerId> playerNamed(const std::string& name);
    /// Gives the player its id.
    void addPlayer(Player& player);
    void savePlayer(const Player& player);
    /// Every player, the most glory first.
    std::vector<PlayerId> ladder();

    std::vector<Match> matches();
    /// Gives a new match its id, and forgets one whose result both players know.
    void saveMatch(Match& match);

    /// The hash of the secret that proves an account, such as its login ticket.
    std::optional<std::string> credential(const std::string& account);
    void setCredential(const std::string& account, const std::string& hash);

    /// What a player's last request of a name was answered with, so that a resent one is not run twice.
    std::optional<std::vector<std::string>> storedAnswer(PlayerId player, const std::string& request,
                                                         const std::string& ran);
    void storeAnswer(PlayerId player, const std::string& request, const std::string& ran,
                     const std::vector<std::string>& lines);
    void forgetAnswers(PlayerId player);
};

}  // namespace localserver
