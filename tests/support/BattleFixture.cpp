/*
 * Sets up and runs whole battles that can be repeated from a seed. The rules draw from the
 * fixture's own generator and the dealer is seeded alongside it, so seed must come before
 * randomTeam and the start of the battle. joinAs clears the scene and signs in one side,
 * startAutomaticBattle adds the opponent's team and lets both play, and the run methods step
 * frames until the battle has ended.
 */
#include "tests/support/BattleFixture.h"

#include "battle/setup/Dealer.h"
#include "cards/Sides.h"
#include "cards/baseSkill.h"
#include "cards/card.h"
#include "core/LocalRecord.h"
#include "core/player/userManager.h"

namespace support {
namespace {

using namespace kvor;

// Cards besides the leader; a full team therefore has eleven entries.
constexpr std::size_t kTeamSize = 10;
constexpr float kFrame = 1.f / 30;
constexpr int kEveryHint = -1;

// Collects the matching ids in table order and draws one, so the same seed and table give the same
// card. The default skill is an empty text, which is found in any card.
std::string pickCard(std::mt19937& random, bool leader, const std::string& skill = "") {
    std::vector<int> ids;
    for (const xmlCard& each : game().cardTable) {
        const bool skilled = (each.Skill1 + each.Skill2 + each.Skill3).find(skill) != std::string::npos;
        if (skilled && leader == (card::typeOfCard(each.ID) == CardKind::Leader))
            ids.push_back(each.ID);
    }
    return std::to_string(ids.at(random() % ids.size()));
}

// Puts the values of the rules beside those on display, so a report reveals a display that lags
// behind.
std::string describeCard(const card& shown) {
    std::string line = format("  %s %d/%d wait %d, shows %d/%d wait %d%s", shown.cardName.c_str(),
                              shown.getCurAttack(), shown.getCurAppHP(), shown.getCooldown(), shown.shownAttack(),
                              shown.shownHP(), shown.shownCountdown(), shown.shownDead ? " dead" : "");
    for (const auto& [key, effect] : shown.effects)
        line += format(", %s %d [%d]", skillKeyText(key), effect->value, shown.getRetainSkillValueFromLabel(key));
    return line + "\n";
}

}  // namespace

// The generator installed here captures this fixture and gives numbers from 0 to range - 1; the
// former one is kept for the destructor.
BattleFixture::BattleFixture()
    : formerGenerator_(setBattleGenerator([this](int range) { return static_cast<int>(random() % range); })) {
    game().guideIndex = GlobalData::kGuideDone;
    game().guideMark = kEveryHint;
}

// The screens go first, while the generator they may draw from is still in place. It must then be
// replaced, as it would point to a destroyed fixture.
BattleFixture::~BattleFixture() {
    closeScreensExcept({});
    setBattleGenerator(formerGenerator_);
}

void BattleFixture::seed(unsigned seed) {
    random.seed(seed);
    seedDealer(seed);
}

BattleFixture::Team BattleFixture::randomTeam(const std::vector<std::string>& skills) {
    Team team{pickCard(random, true)};
    // The quotes make the search match a whole id: id='a1' is not found in id='a12'.
    for (const std::string& skill : skills)
        team.push_back(pickCard(random, false, "id='" + skill + "'"));
    while (team.size() <= kTeamSize)
        team.push_back(pickCard(random, false));
    return team;
}

// The mover must be 0 or 1, and the other side becomes the opponent. The old scene is emptied and
// its unreferenced objects collected before the new records are made.
UserInfo& BattleFixture::joinAs(std::size_t mover, const Teams& teams) {
    closeScreensExcept({});
    runningScene().removeAllChildren();
    runningScene().stopAllActions();
    collectUnreferenced();

    UserInfo& own = signIn(game().userName = kNames.at(mover));
    he = kNames.at(1 - mover);
    userManager::getSingle()->init(he);
    for (const std::string& id : teams.at(mover))
        own.currentTeam().add(card::create(std::stoi(id), me));
    game().movesFirst = mover == 0;

    // Loaded before the sound is switched off, so that saving does not overwrite the other
    // settings with stale values.
    settings().loadData();
    settings().isMusicOn = settings().isSoundOn = false;
    settings().saveData();
    return own;
}

void BattleFixture::startAutomaticBattle(const Teams& teams) {
    joinAs(0, teams).PrepareToPK(0, teams[1]);
    // The display exists only once the battle is prepared, and hud() dereferences it without a
    // check.
    hud().autoFight = true;
}

void BattleFixture::runToEnd() {
    runUntil([] { return false; });
}

void BattleFixture::runFrame() {
    director().step(kFrame);
}

bool BattleFixture::isOver() {
    return battle().ended;
}

std::string BattleFixture::describe() {
    std::string state = format("Round %d", game().getRound());
    if (isOver())
        state += ", won by " + (game().battleWon ? me : he);
    // Goes by the fixed names, not by own side and opponent, which are swapped on the other
    // client.
    for (const char* side : kNames) {
        state += format("\n%s:\n", side);
        for (const card* each : fieldOf(side).getAllCard())
            state += describeCard(*each);
    }
    return state;
}

}  // namespace support
