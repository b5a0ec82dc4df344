/*
 * Lets rule tests write a battle as short text and read the result back in the same style. The
 * constructor installs small skill and card tables and a scripted generator; deploy then fills
 * both sides, script or playTurn sets the draws, and summary and queuedActions describe what
 * happened. The game state is global, so each step resets what an earlier one may have left there.
 */
#include "tests/battle/rules/RulesFixture.h"

#include <algorithm>

#include "cards/baseSkill.h"
#include "core/player/userManager.h"

namespace kvor {
namespace {

using Words = std::vector<std::string>;

// Added to the kind times 10000, so a fixture unit has the ID 29999 and a fort 39999.
constexpr int kFixtureTypeId = 9999;

bool isIn(const char* list, const std::string& word) {
    return std::ranges::count(GlobalData::splite(list, " "), word) > 0;
}

// Derives a record from the key alone, by the lists it appears in. For enfeeble this gives Type 1,
// ObjType 1, BuffType 2 and BuffTurn 4; a key in none of the lists gets 0, 0, 1 and 1.
xmlSkill skillRecord(const std::string& key) {
    xmlSkill record{.ID = key, .Name = key, .TargetAnim = key == "summon" ? StepAction::Summoned : key};
    record.Type =
        isIn("protect enfeeble chaos clean heal treat jam mimic blast missile summon threaten rouse lead", key);
    record.ObjType = isIn("enfeeble chaos jam mimic blast missile threaten radiation poison blockade", key);
    record.BuffType = record.ObjType == 1 || isIn("stun imprison", key) ? 2 : 1;
    record.BuffTurn = isIn("rouse lead crazy", key)   ? 3
                      : key == "enfeeble"             ? 4
                      : key == "stun"                 ? 2
                      : isIn("radiation poison", key) ? 0
                                                      : 1;
    record.IsClear = key == "threaten";
    return record;
}

// The first word is the id, a word starting with a digit becomes n, one starting with o becomes o,
// and another becomes a flag. So missile 2 o3 gives id='missile' n='2' o='3'. A flag's name
// therefore cannot start with o.
std::string specOf(const Words& words) {
    std::string spec = "id='" + words[0] + "'";
    for (const std::string& word : Words(words.begin() + 1, words.end())) {
        if (std::isdigit(word[0]))
            spec += " n='" + word + "'";
        else
            spec += word[0] == 'o' ? " o='" + word.substr(1) + "'" : " " + word + "='1'";
    }
    return spec;
}

Ref<card> cardFromHead(const Words& head, const std::string& side) {
    const int kind = head[0] == "leader"   ? CardKind::Leader
                     : head[0] == "fort"   ? CardKind::Fort
                     : head[0] == "tactic" ? CardKind::Tactic
                                           : CardKind::Unit;
    xmlCard record{.ID = kind * 10000 + kFixtureTypeId, .Type = 1, .HP = 1, .Atype = "tank"};
    // A head without a keyword is a unit written as attack and HP: 3/9 has attack 3 and HP 9.
    // Other kinds take an optional HP after the keyword, or else 1.
    if (kind == CardKind::Unit) {
        const Words stats = GlobalData::splite(head[0], "/");
        record.Attack = std::stoi(stats.at(0));
        record.HP = std::stoi(stats.at(1));
    } else if (head.size() > 1) {
        record.HP = std::stoi(head[1]);
    }
    // Cards of one kind share an ID, so the record is replaced right before each card is created
    // from it.
    game().cardTable.set(record.ID, record);
    return card::create(record.ID, side);
}

void applyItem(card& built, const Words& words, UIFight& battle) {
    if (words[0] == "hp") {
        // HP is kept as a difference from the table: hp 4 on a 0/9 card stores -5.
        built.hpDelta = std::stoi(words.at(1)) - built.tableHP;
        built.isDead();
    } else if (words[0] == "wait") {
        built.tableCountdown = std::stoi(words.at(1));
    } else if (words[0] == "country") {
        built.country = std::stoi(words.at(1));
    } else if (words[0] == "holds") {
        // The text names the skill first and the value second, the reverse of the call's
        // arguments.
        built.upRetainSkill(std::stoi(words.at(2)), skillKeyFromText(words.at(1)));
    } else if (words[0] == "played") {
        built.playedRound = game().getRound();
        battle.playedCard = &built;
    } else {
        // A word that is neither a keyword nor a skill fails the test, so a typing error does not
        // pass as a card without that skill.
        EXPECT_NE(skillKeyFromText(words[0]), SkillKey::None) << words[0];
        built.skills.push_back(Skill::create(specOf(words)));
    }
}

// Units read as 0/7, leaders as L28, forts as F9 and tactics as T, each followed by its effects,
// such as poison1.
std::string describe(const card& shown) {
    const int hp = shown.getCurAppHP();
    std::string words = shown.isUnit()                     ? format("%d/%d", shown.getCurAttack(), hp)
                        : shown.isLeader()                 ? format("L%d", hp)
                        : shown.cardType == CardType::Fort ? format("F%d", hp)
                                                           : "T";
    for (const auto& [key, effect] : shown.effects)
        words += format(" %s%d", skillKeyText(key), effect->value);
    return words;
}

}  // namespace

RulesFixture::RulesFixture() : battle(make<UIFight>()) {
    GlobalData& state = game();
    state.userName = signIn().key;
    state.battleMode = BattleMode::Local;
    state.battleKind = BattleKind::Campaign;
    registerScreen(ScreenKey::Battle, battle);

    state.skillTable = {};
    // Covers the keys numbered 1 up to Blockade; a key numbered after it would have no record.
    for (int number = 1; number <= skillNumber(SkillKey::Blockade); ++number) {
        const std::string key = skillKeyText(static_cast<SkillKey>(number));
        state.skillTable.set(key, skillRecord(key));
    }
    // Cards from cardFromHead have this name as their Atype.
    state.skillTable.set("tank", {.ID = "tank", .Anim = "shot", .TargetAnim = "impact"});
    state.cardTable = {};
    state.cardTable.set(kRecruit, {.ID = kRecruit, .Type = 1, .Attack = 2, .HP = 4});
    state.cardTable.set(kSelfSummoner,
                        {.ID = kSelfSummoner, .Type = 1, .HP = 4, .Skill1 = "id='summon' n='25002'"});

    formerGenerator_ = setBattleGenerator([this](int range) { return nextDraw(range); });
}

RulesFixture::~RulesFixture() {
    // The installed generator captures this fixture, so it must not stay in place after the
    // fixture is gone.
    setBattleGenerator(formerGenerator_);
}

void RulesFixture::deploy(const std::string& own, const std::string& enemy) {
    UIFight::resetRules();
    field(me, own);
    field(he, enemy);
}

// Bars separate the cards, a colon divides a card's head from its items, and commas separate the
// items. In 0/9: missile 1, fly the head is 0/9 and two items follow.
void RulesFixture::field(const std::string& side, const std::string& written) {
    CardBattle& zone = fieldOf(side);
    zone.clear();
    for (const std::string& entry : GlobalData::splite(written, "|")) {
        const Words parts = GlobalData::splite(entry, ":");
        const Ref<card> built = cardFromHead(GlobalData::splite(parts[0], " "), side);
        for (const std::string& item : GlobalData::splite(parts.size() > 1 ? parts[1] : "", ","))
            applyItem(*built, GlobalData::splite(item, " "), *battle);
        zone.add(built);
    }
    // Each side needs a leader, so one with 30 HP joins last unless the text names its own.
    if (!zone.leader())
        zone.add(cardFromHead({"leader", "30"}, side));
}

// Three notations set a result and the range it must be asked with: 3/16 is 3 below 16, #25002 is
// 2 below 28000, and 77 is 76 below 10000. Draws still waiting are discarded.
void RulesFixture::script(const std::string& draws) {
    draws_.clear();
    for (const std::string& draw : GlobalData::splite(draws, " ")) {
        if (const auto slash = draw.find('/'); slash != std::string::npos)
            draws_.push_back({std::stoi(draw), std::stoi(draw.substr(slash + 1))});
        else if (draw[0] == '#')
            draws_.push_back({std::stoi(draw.substr(1)) - 25000, 28000});
        else
            draws_.push_back({std::stoi(draw) - 1, 10000});
    }
}

int RulesFixture::nextDraw(int range) {
    if (draws_.empty()) {
        ADD_FAILURE() << "A draw below " << range << " is not in the script";
        return 0;
    }
    const Draw draw = draws_.front();
    draws_.pop_front();
    // A different range means that the rules drew for something else than the script expects. The
    // test goes on, and the remainder keeps the result within the range asked for.
    EXPECT_EQ(range, draw.range) << "with " << draws_.size() << " draws to go";
    return draw.result % range;
}

void RulesFixture::playTurn(const std::string& side, std::string draws) {
    // Without the word face, the facing draws are put before the others; a test writes it itself
    // to place them elsewhere.
    if (draws.find("face") == std::string::npos)
        draws = "face " + draws;
    const int units = fieldOf(otherSide(side)).countOfCard(CardType::Unit);
    // Facing takes two draws below the number of enemy units, and none when there are no units.
    // With two units, face 50 becomes 0/2 0/2 50.
    script(GlobalData::ReplaceString(draws, "face", units > 0 ? format("0/%d 0/%d", units, units) : ""));
    // Cleared so that queuedActions describes this turn only.
    game().animationQueue.clear();
    game().battleRandomLog.clear();
    battle->resolveTurn(side);
    EXPECT_EQ(draws_.size(), 0u) << "Draws were left over";
    EXPECT_TRUE(game().delayedSteps.empty()) << "Deferred steps were never queued";
}

std::string RulesFixture::summary(const std::string& side) {
    std::string words;
    for (const card* each : fieldOf(side).getAllCard()) {
        // An unhurt leader is left out, which keeps expected texts short; once its HP has changed
        // it appears as well.
        if (!each->isLeader() || each->hpDelta != 0)
            words += (words.empty() ? "" : " | ") + describe(*each);
    }
    return words;
}

std::string RulesFixture::queuedActions() {
    std::string actions;
    // The first step is skipped, so the queue must hold at least one. A space stands before an
    // action that waits for the previous one and an ampersand before any other: A B&C means that B
    // follows A and C does not wait for B.
    for (const auto& step : std::span(game().animationQueue).subspan(1)) {
        if (!actions.empty())
            actions += step->timing == StepTiming::AfterPrevious ? " " : "&";
        actions += step->actionName;
    }
    return actions;
}

}  // namespace kvor
