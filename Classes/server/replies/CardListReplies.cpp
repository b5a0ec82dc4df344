/*
 * Loads the player's cards, the handbook of collected cards and the teams. Cards and handbook can
 * come in several replies, and what needs the complete list waits for the one marked as the last
 * part. The card reply first updates the card table, then adds the owned cards, and after the last
 * part calls teamsList(), because teamsListOK places cards the player must already hold.
 * TeamDataOK sets which teams are chosen, how many are open and their prices.
 */
#include "cards/card.h"
#include "collection/handbook/ArmyGuide.h"
#include "core/player/TeamSlots.h"
#include "core/player/UserInfo.h"
#include "core/widgets/UIWaitingWindow.h"
#include "entry/UILoading.h"
#include "home/other/UIother.h"
#include "server/Service.h"
#include "server/replies/CardRecords.h"
#include "server/replies/ReplySupport.h"

namespace kvor {
namespace {

/// Far more than any collection holds; it keeps a garbled count from freezing the game.
constexpr int kMostCopies = 10000;

bool isLastPart(const ServiceMessage& reply) {
    return reply.text("state") == "3";
}

/// An entry is "id" or "id$copies".
void addOwnedCards(UserInfo& player, const std::vector<Fields>& entries) {
    auto* loading = findScreen<UILoading>();
    for (const Fields& entry : entries) {
        // "57$3" adds card 57 three times and "57" once. A count of 0 or below adds none.
        const int copies = entry.size() == 2 ? std::min(entry.number(1), kMostCopies) : 1;
        for (int copy = 0; copy < copies; ++copy) {
            player.initWithID(entry.number(0));
            if (loading)
                loading->OnLoadPercent_Card();
        }
    }
}

std::vector<TBuyTeam> readTeamPrices(const ServiceMessage& reply) {
    std::vector<TBuyTeam> prices;
    for (const Fields& entry : reply.records("teamPrice", ";", "|")) {
        // Entries beyond the number of team slots are ignored.
        if (prices.size() < UserInfo::kTeamSlots)
            prices.push_back({entry.number(0), entry.number(1), entry.number(2)});
    }
    return prices;
}

}  // namespace

int Service::cardsListOK(const ServiceMessage& reply) {
    UserInfo* player = ownPlayer();
    if (!checkResult(reply, ResultTest::Numeric) || !player)
        return kFailed;

    // First, so that the cards built below carry the server's numbers.
    logInfo(">>>>>>>>CardData Begin");
    // The bodies are views into the reply's own text, which stays alive for the whole loop.
    for (const std::string_view body : analysisStr(reply.text("src")))
        analysisCard(body);
    logInfo(">>>>>>>>CardData End");

    addOwnedCards(*player, reply.records("cards", "|", "$"));
    if (isLastPart(reply))
        teamsList();
    return kApplied;
}

int Service::cardHandBookOK(const ServiceMessage& reply) {
    // Done before the result check, which returns early, so that a failed reply also takes the
    // waiting window away.
    if (isLastPart(reply) || !reply.succeeded())
        UIWaitingWindow::CloseWaitingWindow();
    if (!checkResult(reply))
        return kFailed;

    // A gift's card comes as one more part, long after the last.
    std::vector<int>& collected = game().collectedCardIds;
    // Unreadable ids come out as 0 and are skipped, and an id repeated in the list is added once.
    for (const int id : reply.list("cards", "|").numbers()) {
        // A card won before the list was asked for is there already.
        if (id != 0 && std::ranges::find(collected, id) == collected.end())
            collected.push_back(id);
    }
    if (!isLastPart(reply))
        return kApplied;

    // Set after the last part, since until then the list holds only some of the cards.
    game().collectedCardIdsLoaded = true;
    if (auto* other = findScreen<UIother>()) {
        other->SetLayerVisible(false);
        other->addChild(ArmyGuide::create());
    }
    return kApplied;
}

int Service::TeamDataOK(const ServiceMessage& reply) {
    const UserInfo* player = ownPlayer();
    if (!checkResult(reply) || !player)
        return kFailed;

    GlobalData& state = game();
    // Teams count from 1 in this reply and from 0 in the game: "3" becomes 2. Clamping first keeps
    // a value such as 0 or 99 within the slots.
    if (reply.has("attackTeam"))
        state.curTeam = std::clamp(reply.number("attackTeam"), 1, UserInfo::kTeamSlots) - 1;
    if (reply.has("defenseTeam"))
        state.pvpTeam = std::clamp(reply.number("defenseTeam"), 1, UserInfo::kTeamSlots) - 1;
    if (reply.has("teamMax"))
        state.teamCount = std::clamp(reply.number("teamMax"), 1, UserInfo::kTeamSlots);
    // A count found for the player's level overrides "teamMax"; without one the current count
    // stays.
    state.teamCount = teamsOpenAt(player->getLevel()).value_or(state.teamCount);
    if (reply.has("teamPrice"))
        state.teamPrices = readTeamPrices(reply);
    return kApplied;
}

int Service::teamsListOK(const ServiceMessage& reply) {
    logInfo("team%s=%s", reply.text("index").c_str(), reply.text("cards").c_str());
    UserInfo* player = ownPlayer();
    if (!checkResult(reply) || !player)
        return kFailed;
    if (!reply.has("index"))
        return kApplied;

    // Used as it comes, from 0, and so compared directly with curTeam.
    const int slot = reply.number("index");
    const std::vector<int> cardIds = reply.list("cards", "|").numbers();
    for (const int id : cardIds) {
        // Only the current attack team sets the leader, and if the list has several leaders the
        // last one stays.
        if (slot == game().curTeam && card::typeOfCard(id) == CardKind::Leader)
            player->leaderCardId = id;
    }
    player->putCardsFromHandsToTeam(cardIds, slot);
    if (isLastPart(reply))
        game().initAnimation();
    return kApplied;
}

}  // namespace kvor
