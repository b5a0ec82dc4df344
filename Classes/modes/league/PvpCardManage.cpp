/*
 * Lets the player move cards between the league's pool and deck. The overrides edit PvpManager's
 * two arrays directly, so a change holds at once, and onExit sends the result to the server.
 */
#include "modes/league/PvpCardManage.h"

#include "cards/card.h"
#include "collection/strip/StripFrame.h"
#include "core/player/UserInfo.h"
#include "modes/league/PvpManager.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kFrameZ = 1;

CardArray& pool() {
    return PvpManager::getInstance()->ownedCards;
}

CardArray& deck() {
    return PvpManager::getInstance()->chosenCards;
}

}  // namespace

Ref<PvpCardManage> PvpCardManage::create() {
    return makeInitialised<PvpCardManage>();
}

bool PvpCardManage::init() {
    if (!ownPlayer())
        return false;
    GlobalData::LoadResources(eResources::Cards);
    buildEditor();
    frame_ = add(make<StripFrame>(Callback<int>{this, &PvpCardManage::OnScreenOKCallBack}, ZOrder::Dialog),
                 {.z = kFrameZ});
    return true;
}

void PvpCardManage::onExit() {
    TeamEditor::onExit();
    GlobalData::RemoveResources(eResources::Cards);
    // The player may already be gone when the page closes, and then nothing is uploaded.
    if (ownPlayer())
        service().pvpSaveCards();
}

void PvpCardManage::OnScreenOKCallBack(int choice) {
    if (!makeChoice(choice))
        return;
    frame_->showCurrentChoices();
    onMessage(Notification::RefreshCardArray);
}

CardList PvpCardManage::teamCards() const {
    return {deck().begin(), deck().end()};
}

CardList PvpCardManage::collectSpareCards() {
    return {pool().begin(), pool().end()};
}

void PvpCardManage::joinTeam(card& joining) {
    // Added before it is erased: the pool's reference may be the last one, and dropping it first
    // could destroy the card.
    deck().emplace_back(&joining);
    eraseCard(pool(), &joining);
}

void PvpCardManage::leaveTeam(card& leaving) {
    pool().emplace_back(&leaving);
    eraseCard(deck(), &leaving);
}

void PvpCardManage::exchange(card& joining, card& leaving) {
    // The leaving card takes the joining card's place in the pool. From pool A, B, C and deck D,
    // exchanging B for D gives pool A, D, C and deck B. A card not in the pool changes nothing.
    const auto inPool = std::ranges::find(pool(), &joining, &Ref<card>::get);
    if (inPool == pool().end())
        return;
    // The deck must hold the joining card before its pool slot is overwritten.
    deck().emplace_back(&joining);
    *inPool = &leaving;
    eraseCard(deck(), &leaving);
}

void PvpCardManage::bringCopiesForward(card& moved) {
    moveCardsToEnd(pool(), moved.getCardID());
}

}  // namespace kvor
