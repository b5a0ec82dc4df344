/*
 * Sets up a battle from any of its entrances: campaign, action battle, arena, live match or
 * recording. Each entrance describes itself in a BattlePlan, and startBattle checks it, clears
 * what the last battle left, deals both decks and opens the screens. Nothing is dealt or paid for
 * when the check fails. The opponent is found through the global `he`: the battles against the
 * computer set it here, while matches rely on the caller having done so.
 */
#include "battle/UIFight.h"
#include "battle/hud/UIFightDisplay.h"
#include "battle/rules/BattleRandom.h"
#include "cards/card.h"
#include "core/Random.h"
#include "core/platform/TalkingDataManager.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CNoticeBox.h"
#include "home/tutorial/GuideStep.h"

namespace kvor {
namespace {

constexpr int kTextNoLeader = 34010;
constexpr int kTutorialMission = 1;
constexpr int kLeaderZ = 2;

using CardIds = std::vector<std::string>;

/// What differs from one way into a battle to another.
struct BattlePlan {
    // The defaults describe a local battle in which the player moves first. The map has to be
    // filled in, since startBattle refuses a plan without one.
    BattleKind kind;
    BattleMode mode = BattleMode::Local;
    bool movesFirst = true;
    const XmlMap* map = nullptr;
    CardIds enemyCards{};
    std::optional<CardIds> ownCards{};  ///< In place of the current team.
    int guideStep = GuideStep::None;
};

BattleMode firstModeOfMatch(bool movesFirst) {
    // The side that moves second starts out waiting, which holds back its pending turn.
    return movesFirst ? BattleMode::PvpRound : BattleMode::PvpWaiting;
}

const XmlMap* randomMap() {
    return randomElement(game().mapTable.records());
}

const XmlMap* mapOfActionBattle(int battleId) {
    const XmlBattleArea* area = nullptr;
    for (const TAction& group : game().actionBattles) {
        // The search goes on after a match, so the last group that lists the battle decides.
        // Without a group or its area the result is null, and the battle is refused.
        if (std::ranges::count(group.battleIds, battleId) > 0)
            area = game().battleAreaTable.find(group.groupId);
    }
    return area ? game().mapTable.find(area->Map) : nullptr;
}

bool hasLeader(const CardIds& ids) {
    return std::ranges::any_of(ids, [](const std::string& text) {
        const int id = GlobalData::string2int(text);
        // The kind is read from the id alone, so the table is asked as well whether such a card
        // exists.
        return card::typeOfCard(id) == CardKind::Leader && game().cardTable.contains(id);
    });
}

/// An id that the card table lacks is left out.
CardArray createCards(const CardIds& ids, const std::string& side) {
    CardArray cards;
    for (const std::string& id : ids) {
        if (const auto created = card::create(GlobalData::string2int(id), side))
            cards.push_back(created);
    }
    return cards;
}

void forgetLastBattle(const BattlePlan& plan) {
    GlobalData& state = game();
    // An action battle keeps both values, because AddEnvironment reads the environment after the
    // decks are dealt.
    if (plan.kind != BattleKind::Action) {
        state.battleEnvironment = Environment::None;
        state.actionBattleId = 0;
    }
    // A replay still needs its recorded rounds; other modes start with none.
    if (plan.mode != BattleMode::Replay) {
        state.videoRounds.clear();
        state.lastVideoRound = -1;
    }
    state.pendingPvpRounds.clear();
    state.battleRandomLog.clear();
    state.opponentOffline = false;
    state.ownRoundReceived = false;
    state.selectedCard = nullptr;
    state.runningAnimations = 0;
    state.moveDelay = 0;
    state.movingCards = GlobalData::kNoMovingCards;
    state.cleanupAfterPlayback = true;
    state.setRound(1);
}

void emptyBattleZones(UserInfo& side) {
    side.fieldZone.clear();
    side.deckZone.clear();
    side.handZone.handCards.clear();
}

void dealOwnDeck(UserInfo& own, const BattlePlan& plan) {
    const CardList team = own.currentTeam().getAllCard();
    for (card* each : plan.ownCards ? createCards(*plan.ownCards, own.key) : CardArray(team.begin(), team.end())) {
        each->setCardVisible(false);
        // Team cards are used again from battle to battle. A stamp from an earlier one could match
        // a round of this one and be reported as newly played.
        each->playedRound = 0;
        own.deckZone.add(each);
    }
    // The leader is on the field and in the deck at once, which is why cards are drawn through
    // cardsWithoutLeader.
    own.fieldZone.add(own.deckZone.leader());
    own.fieldZone.Show();
}

// Relies on startBattle having found a map and on both leaders being on their fields by now.
void openScene(const BattlePlan& plan, const UserInfo& own, const UserInfo& opponent) {
    // The HUD comes first, because it makes the layers that the battle draws on.
    const auto hud = UIFightDisplay::createWithMap(plan.map->Map, plan.map->Env);
    showScreen(UIFight::create());
    showScreen(hud);
    setCurrentPage(eUIController::Battle);

    hud->setHeName(he == kComputerSide ? opponent.fieldZone.leader()->cardName : he);
    for (const UserInfo* side : {&own, &opponent})
        hud->addChild(side->fieldZone.leader(), kLeaderZ);
    if (!plan.movesFirst)
        hud->setRoundPoint(1);
}

/// Refuses a battle in which a side has no leader.
bool startBattle(UserInfo& own, const BattlePlan& plan) {
    UserInfo* opponent = findPlayer(he);
    const bool ownLeader = plan.ownCards ? hasLeader(*plan.ownCards) : own.currentTeam().leader() != nullptr;
    // Checked before anything is changed, so a refusal leaves the current screens and zones as
    // they were. The opponent must be a different player object, or both decks would be dealt into
    // the same zones.
    if (!opponent || opponent == &own || !plan.map || !ownLeader || !hasLeader(plan.enemyCards)) {
        showNotice(text(kTextNoLeader));
        return false;
    }
    // First of all, because screens that leave still tidy up the cards they showed.
    closeScreensExcept(Keep::Banner);
    // Comes before the new values are stored, and sets the round back to 1.
    forgetLastBattle(plan);

    GlobalData& state = game();
    state.battleLayout = BattleLayout::Battlefield;
    state.battleKind = plan.kind;
    state.battleMode = plan.mode;
    state.movesFirst = plan.movesFirst;
    state.shownGuideStep = plan.guideStep;

    // Old cards have to go before the deal: initEnemy puts a leader only on a field that has none,
    // so a leftover one would keep the new one off.
    emptyBattleZones(own);
    emptyBattleZones(*opponent);
    opponent->ownedCards.cards.clear();
    dealOwnDeck(own, plan);
    opponent->initEnemy(plan.enemyCards);
    openScene(plan, own, *opponent);
    return true;
}

// Takes the plan by value to add a random map. The opponent's id is stored even if the battle is
// then refused.
void startMatch(UserInfo& own, std::int64_t opponentId, BattlePlan plan) {
    own.battleId = opponentId;
    plan.map = randomMap();
    startBattle(own, plan);
}

// Called only after startBattle has succeeded, so a refused battle costs no energy.
void payForMission(UserInfo& own, const std::string& name, int energyCost) {
    TalkingDataManager::shared()->onBegin(name);
    own.addEnergy(-energyCost);
    game().missionEnergyCost = energyCost;
}

void lendSkill(const CardList& cards, const std::string& spec) {
    for (card* each : cards) {
        const auto skill = Skill::create(spec);
        skill->environmentSkill = true;
        // Goes in front of the card's own skills, and AttackSkillBase casts in list order, so the
        // lent skill has its turn first. Each card gets a skill object of its own.
        each->skills.insert(each->skills.begin(), skill);
    }
}

}  // namespace

void UserInfo::PrepareToFight(int missionId, int energyCost, const std::vector<XmlMission>& areaMissions) {
    if (areaMissions.empty())
        return;
    const auto found = std::ranges::find(areaMissions, missionId, &XmlMission::ID);
    // An unknown id falls back to the last mission of the area; the list is known not to be empty
    // here.
    const XmlMission mission = found == areaMissions.end() ? areaMissions.back() : *found;
    const XmlMissionAreaData* area = game().missionAreaTable.find(mission.GrowId);

    he = kComputerSide;
    // The commander is joined to the other ids: 7 and "12,15" give 7, 12 and 15. An area missing
    // from the table leaves the map null, which makes startBattle refuse.
    if (startBattle(*this, {.kind = BattleKind::Campaign,
                            .map = area ? game().mapTable.find(area->Img) : nullptr,
                            .enemyCards = GlobalData::splite(mission.Commander + "," + mission.Card, ","),
                            .guideStep = missionId == kTutorialMission ? GuideStep::Welcome : GuideStep::None}))
        payForMission(*this, mission.Name, energyCost);
}

void UserInfo::PrepareToActionBattle(std::vector<std::string> enemyCards, int energyCost) {
    const XmlBattle* record = game().battleTable.find(game().actionBattleId);
    if (!record)
        return;
    // The commander is kept apart from the other cards in the record, and without it the enemy
    // could lack a leader.
    enemyCards.push_back(std::to_string(record->Commander));
    he = kComputerSide;
    if (startBattle(*this,
                    {.kind = BattleKind::Action, .map = mapOfActionBattle(record->ID), .enemyCards = enemyCards})) {
        payForMission(*this, record->Name, energyCost);
        // Needs the dealt decks, so it follows startBattle.
        AddEnvironment();
    }
}

void UserInfo::PrepareToPK(std::int64_t opponentId, const std::vector<std::string>& enemyCards) {
    startMatch(*this, opponentId, {.kind = BattleKind::Arena, .enemyCards = enemyCards});
}

void UserInfo::PrepareToPVP(std::int64_t opponentId, const std::vector<std::string>& enemyCards, bool movesFirst) {
    startMatch(*this, opponentId,
               {.kind = BattleKind::RealTimePvp,
                .mode = firstModeOfMatch(movesFirst),
                .movesFirst = movesFirst,
                .enemyCards = enemyCards});
}

void UserInfo::PrepareToVideo(std::int64_t opponentId) {
    const GlobalData& state = game();
    startMatch(*this, opponentId,
               {.kind = BattleKind::RealTimePvp,
                .mode = state.lastVideoRound < 1 ? firstModeOfMatch(state.movesFirst) : BattleMode::Replay,
                .movesFirst = state.movesFirst,
                .enemyCards = state.videoBegin.opponent.cardIds,
                .ownCards = state.videoBegin.own.cardIds});
}

// Fills the opponent's team, deck and field with the same card objects. If the ids hold several
// leaders, the first is placed on the field and the others stay in the deck.
void UserInfo::initEnemy(const std::vector<std::string>& cardIds) {
    CardBattle& team = currentTeam();
    team.clear();
    for (const auto& each : createCards(cardIds, key)) {
        each->setCardVisible(false);
        team.add(each);
        deckZone.add(each);
        if (each->isLeader() && !fieldZone.leader()) {
            fieldZone.add(each);
            fieldZone.ShowEnemy();
        }
    }
}

// Applies the environment of an action battle to cards already dealt, so both deck zones must be
// filled. The first three environments touch both sides, the last two only the enemy's units.
void UserInfo::AddEnvironment() {
    const CardBattle& enemyDeck = findPlayer(he)->deckZone;
    const std::array<const CardBattle*, 2> decks{&deckZone, &enemyDeck};
    switch (game().battleEnvironment) {
        case Environment::Unite:
            for (const CardBattle* deck : decks)
                lendSkill(deck->getAllCard(), "id='unite' n='1'");
            break;
        case Environment::Summon:
            for (const CardBattle* deck : decks)
                lendSkill({deck->leader()}, format("id='summon' n='%d'", drawSummonId()));
            break;
        case Environment::Radiation:
            for (const CardBattle* deck : decks) {
                // Goes through the whole deck, leader included, and not just the cards on the
                // field.
                for (card* each : deck->getAllCard())
                    each->upRetainSkill(1, SkillKey::Radiation);
            }
            break;
        case Environment::EnemyMissiles:
            lendSkill(enemyDeck.getMoreCardByTypeSet({CardType::Unit}), "id='missile' n='1'");
            break;
        case Environment::EnemyIntercepts:
            lendSkill(enemyDeck.getMoreCardByTypeSet({CardType::Unit}), "id='intercept'");
            break;
        default: break;
    }
}

}  // namespace kvor
