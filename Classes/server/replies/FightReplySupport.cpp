/*
 * Holds the steps that replies about battles and sweeps share: judging the result, and writing
 * energy, level and won cards into the game's state. The two finish functions close the waiting
 * window before they look at the result, so it is gone after a refusal as well, and their return
 * value tells the caller whether to go on. The functions that write energy or level need an own
 * player, as they use it without a test.
 */
#include "server/replies/FightReplySupport.h"

#include "battle/UIFight.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/tutorial/BeginnersGuide.h"
#include "modes/common/FightChecks.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

constexpr int kNotEnoughEnergy = 30007;

}  // namespace

bool finishBattleRequest(const ServiceMessage& reply, ScreenKey page) {
    UIWaitingWindow::CloseWaitingWindow();
    game().lastEnergyTick = now();
    // A shortage without "energyCur" is left to checkResult like any other code, since there is no
    // value to correct the energy with.
    if (reply.resultCode() != kNotEnoughEnergy || !reply.has("energyCur"))
        return checkResult(reply);

    applyEnergy(reply, "energyCur");
    if (findScreen(page))
        showEnergyShortage(ZOrder::ServerError);
    return false;
}

bool finishResultRequest(const ServiceMessage& reply) {
    UIWaitingWindow::CloseWaitingWindow();
    if (reply.succeeded())
        return true;
    // Stays empty if no battle screen is found; the box then has no battle to leave.
    MenuCallback leave;
    if (auto* battle = findScreen<UIFight>())
        leave = {battle, &UIFight::ExitFightCalback};
    showServerError(reply.resultCode(), ZOrder::ServerError, leave);
    return false;
}

void applyEnergy(const ServiceMessage& reply, const std::string& key) {
    if (reply.has(key))
        ownPlayer()->setEnergy(reply.number(key));
}

bool hasLevelUp(const ServiceMessage& reply) {
    return reply.has("upLevel") && reply.has("curEnergy") && reply.has("MaxEnergy");
}

LevelChange applyLevelUp(const ServiceMessage& reply, const std::string& levelKey) {
    UserInfo& player = *ownPlayer();
    // The old values are copied before the setters below run, so the result holds both sides of
    // the change.
    const LevelChange change{.level = {player.getLevel(), reply.number(levelKey)},
                             .energy = {player.getEnergy(), reply.number("curEnergy")},
                             .maxEnergy = {player.maxEnergy, reply.number("MaxEnergy")}};
    player.setLevel(change.level.after);
    player.setEnergy(change.energy.after);
    player.maxEnergy = change.maxEnergy.after;
    return change;
}

void noteCardsWon(const std::vector<std::string>& cardIds) {
    // Until the list is loaded, nothing is entered and no hint is asked for.
    if (!game().collectedCardIdsLoaded)
        return;
    std::vector<int>& collected = game().collectedCardIds;
    for (const std::string& idText : cardIds) {
        const int id = GlobalData::string2int(idText);
        // This also catches an id that occurs twice in cardIds, because the first one has been
        // entered by then.
        if (std::ranges::find(collected, id) != collected.end())
            continue;
        collected.push_back(id);
        if (card::typeOfCard(id) == CardKind::Leader && !BeginnersGuide::wasShown(GuideStep::NewCardFilterHint))
            game().hint8Pending = true;
    }
}

}  // namespace kvor
