#include <iostream>
#include <ranges>
#include <set>

#include "cards/Sides.h"
#include "cards/card.h"
#include "core/player/userManager.h"
#include "home/tutorial/GuideStep.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/BuildPaths.h"
#include "tools/tables/TableSource.h"

namespace kvor {
namespace {

constexpr unsigned kSeeds = 10;
constexpr int kTeamSize = 10;
constexpr int kOpeningMissions = 4;
constexpr int kLateChapters = 2;
/// The local server's starting kit, without its leader, and the card of the tutorial's guided draw.
const std::vector<int> kStartingKit{21001, 21002, 21003, 40001};
constexpr std::array kStartingLeaders{10001, 10002};
constexpr int kGuidedDraw = 21007;
/// What a new player has, and the welcome mail's money.
constexpr int kFirstMoney = 3000 + 5000;
constexpr int kCommonDraws = 1;
constexpr std::array kNeverOwned{0, 99};

struct Mission {
    int id;
    int chapter;
    int level;
    int money;
    std::vector<int> rewards{};  ///< The first clear's card and the drop, if it can fall.
};

packer::TableSource sourceTable(const std::string& file) {
    return packer::TableSource(packer::readLines(support::sourceFolder() + "assets/tables/" + file));
}

int cardNamed(const std::string& name) {
    const xmlCard* record = game().cardTable.findIf([&](const xmlCard& each) { return each.Name == name; });
    return record ? record->ID : 0;
}

std::vector<Mission> readMissions() {
    std::vector<Mission> missions;
    const auto campaign = sourceTable("campaign.table");
    for (const packer::Row& row : campaign.grouped("missions")) {
        Mission& mission = missions.emplace_back(Mission{.id = static_cast<int>(missions.size()) + 1,
                                                         .chapter = row.number("chapter"),
                                                         .level = row.number("level"),
                                                         .money = row.number("money")});
        if (!row["first"].empty())
            mission.rewards.push_back(cardNamed(row["first"]));
        if (row.number("odds") > 0)
            mission.rewards.push_back(cardNamed(row["drop"]));
    }
    return missions;
}

/// Stronger first: more stars, then more attack and HP.
bool stronger(const xmlCard& one, const xmlCard& other) {
    return std::pair(one.Rarity, one.Attack + one.HP) > std::pair(other.Rarity, other.Attack + other.HP);
}

/// Whole campaign battles from the shipped tables, in which the game plays both sides by itself.
class CampaignBalance : public support::BattleFixture {
protected:
    CampaignBalance() : missions(readMissions()) {}

    bool wins(const Team& team, int missionId, unsigned battleSeed) {
        seed(battleSeed);
        UserInfo& own = joinAs(0, {team, {}});
        he = kComputerSide;
        userManager::getSingle()->init(he);
        const int chapter = missions.at(missionId - 1).chapter;
        game().currentArea = chapter;
        own.PrepareToFight(missionId, 0, *game().missionTable.find(chapter));
        // The tutorial's scripted first battle is its journey's; here the first mission is played freely too.
        game().shownGuideStep = GuideStep::None;
        hud().secondSkill();
        runToEnd();
        return game().battleWon;
    }

    /// How many of the seeds the team wins, for each of the missions.
    std::map<int, unsigned> winCounts(const Team& team, const std::vector<Mission>& played) {
        std::map<int, unsigned> counts;
        for (const Mission& mission : played) {
            for (unsigned battleSeed = 1; battleSeed <= kSeeds; ++battleSeed)
                counts[mission.id] += wins(team, mission.id, battleSeed) ? 1 : 0;
        }
        return counts;
    }

    std::vector<Mission> missionsOf(int chapter) const {
        std::vector<Mission> found;
        std::ranges::copy_if(missions, std::back_inserter(found), [&](const Mission& each) {
            return chapter == 0 ? each.id <= kOpeningMissions : each.chapter == chapter;
        });
        return found;
    }

    int lastChapter() const { return missions.back().chapter; }

    /// What a player may have when a chapter opens: the starting kit and the guided draw, the first-clear and drop
    /// cards of the earlier chapters, the shop rows open at the chapter's level whatever their currency, and the
    /// common draws. Copies are taken as found, and a card goes up its line while an upgrade costs at most a tenth
    /// of all the money that the missions before have paid, so that the whole team could be upgraded alike. The
    /// team is the leader with the most stars and HP, and the ten strongest other cards, no two alike.
    Team obtainableTeam(int chapter) const {
        const int level = missionsOf(chapter).front().level;
        std::set<int> pool(kStartingKit.begin(), kStartingKit.end());
        pool.insert({kStartingLeaders[0], kGuidedDraw});
        int money = kFirstMoney;
        for (const Mission& earlier : missions) {
            if (earlier.chapter < chapter) {
                pool.insert(earlier.rewards.begin(), earlier.rewards.end());
                money += earlier.money;
            }
        }
        const auto rewards = sourceTable("rewards.table");
        for (const packer::Row& row : rewards["shop"]) {
            if (row.number("level") <= level)
                pool.insert(cardNamed(row["card"]));
        }
        for (const xmlCard& each : game().cardTable) {
            if (each.Set == kCommonDraws)
                pool.insert(each.ID);
        }

        std::vector<xmlCard> leaders;
        std::vector<xmlCard> others;
        for (const int id : pool) {
            const xmlCard* owned = game().cardTable.find(id);
            while (owned->UpdateCard != 0 && owned->UpdateMoney * kTeamSize <= money)
                owned = game().cardTable.find(owned->UpdateCard);
            if (std::ranges::count(kNeverOwned, owned->Set) == 0)
                (card::typeOfCard(owned->ID) == CardKind::Leader ? leaders : others).push_back(*owned);
        }
        std::ranges::sort(leaders, stronger);
        std::ranges::sort(others, stronger);
        Team team{std::to_string(leaders.front().ID)};
        for (const xmlCard& each : others | std::views::take(kTeamSize))
            team.push_back(std::to_string(each.ID));
        return team;
    }

    static Team startingTeam(int leader) {
        Team team{std::to_string(leader)};
        for (const int id : kStartingKit)
            team.push_back(std::to_string(id));
        return team;
    }

    /// "5 6 3 6 6 4 of 6".
    static std::string written(const std::map<int, unsigned>& counts) {
        std::string text;
        for (const auto& [mission, won] : counts)
            text += std::to_string(won) + " ";
        return text + "of " + std::to_string(kSeeds);
    }

    static std::string names(const Team& team) {
        std::string text;
        for (const std::string& id : team)
            text += (text.empty() ? "" : ", ") + game().cardTable.find(std::stoi(id))->Name;
        return text;
    }

    const std::vector<Mission> missions;
};

TEST_F(CampaignBalance, TheTutorialsFirstMissionIsACertainWinWithEitherLeader) {
    for (const int leader : kStartingLeaders) {
        for (unsigned battleSeed = 1; battleSeed <= kSeeds; ++battleSeed)
            EXPECT_TRUE(wins(startingTeam(leader), 1, battleSeed))
                << "leader " << leader << ", seed " << battleSeed;
    }
}

TEST_F(CampaignBalance, TheStartingTeamWinsTheFirstMissions) {
    for (const auto& [mission, won] : winCounts(startingTeam(kStartingLeaders[0]), missionsOf(0)))
        EXPECT_EQ(won, kSeeds) << "mission " << mission;
}

TEST_F(CampaignBalance, EachChapterIsBeatenMostlyWithTheCardsObtainableByThen) {
    for (int chapter = 1; chapter <= lastChapter(); ++chapter) {
        const Team team = obtainableTeam(chapter);
        const auto counts = winCounts(team, missionsOf(chapter));
        std::cout << "Chapter " << chapter << " won " << written(counts) << " by " << names(team) << "\n";
        for (const auto& [mission, won] : counts)
            EXPECT_GT(2 * won, kSeeds) << "mission " << mission << " by " << names(team);
    }
}

TEST_F(CampaignBalance, TheStartingTeamLosesTheLastChapters) {
    for (int chapter = lastChapter() - kLateChapters + 1; chapter <= lastChapter(); ++chapter) {
        const auto counts = winCounts(startingTeam(kStartingLeaders[0]), missionsOf(chapter));
        std::cout << "Chapter " << chapter << " won " << written(counts) << " by the starting team\n";
        for (const auto& [mission, won] : counts)
            EXPECT_LT(2 * won, kSeeds) << "mission " << mission;
    }
}

}  // namespace
}  // namespace kvor
