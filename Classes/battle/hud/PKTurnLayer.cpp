/*
 * Shows the banner that tells who moves first and keeps the battle paused from its construction
 * until onExit. Five loops of the animation or a tap lead to Next, which closes the layer and
 * opens a lesson, the first card choice or a countdown, depending on the battle kind and on
 * game().movesFirst.
 */
#include "battle/hud/PKTurnLayer.h"

#include "battle/hud/BattlePause.h"
#include "battle/hud/TeachingLayer.h"
#include "battle/hud/UIFightDisplay.h"
#include "cards/card.h"
#include "core/player/UserInfo.h"
#include "engine/animation/Armature.h"
#include "modes/pvp/UICountDown.h"

namespace kvor {
namespace {

constexpr int kTapToContinue = 32000;
constexpr int kVeilOpacity = 200;
constexpr Point kBannerOffset{0, 50};
constexpr int kBannerZ = 100;
constexpr float kPromptY = 150;
constexpr int kPromptZ = 50;
constexpr int kLoopsShown = 5;
constexpr float kOpponentSeconds = 30;

}  // namespace

Ref<PKTurnLayer> PKTurnLayer::create(bool movesFirst) {
    return make<PKTurnLayer>(movesFirst);
}

PKTurnLayer::PKTurnLayer(bool movesFirst) : ModalLayer(TouchPriority::PopupMenu) {
    dim(kVeilOpacity);
    Armature* banner = add(Armature::create(movesFirst ? "xianshou_C" : "xianshou_D_C"),
                           {.at = winSize().centre() + kBannerOffset, .z = kBannerZ});
    bounceIn(*banner, 0);
    banner->setMovementCallback({this, [this](Armature*, MovementEventType event, const std::string&) {
                                     if (event == MovementEventType::LoopComplete)
                                         countLoop();
                                 }});
    banner->play();
    add(Label::create(text(kTapToContinue), 30), {.at = {winSize().width / 2, kPromptY}, .z = kPromptZ});
    pauseBattle();
}

void PKTurnLayer::onExit() {
    resumeBattle();
    ModalLayer::onExit();
}

void PKTurnLayer::countLoop() {
    // Tested for equality, so the fifth loop triggers Next and later ones do not.
    if (++bannerLoops == kLoopsShown)
        Next();
}

void PKTurnLayer::onBackgroundTapped(const Touch& /*touch*/) {
    Next();
}

void PKTurnLayer::Next() {
    close();
    if (game().battleKind == BattleKind::PlatformChallenge) {
        // Without a leader the id 0 is passed on, and TeachingLayer copes with an id it cannot
        // find.
        const card* leader = findPlayer(he)->deckZone.leader();
        runningScene().addChild(TeachingLayer::createWithLeader(leader ? leader->getCardID() : 0),
                                ZOrder::ChoicePopup);
        // Leaving this layer resumes the battle, so the lesson needs a pause of its own, which
        // TeachingLayer ends on a tap.
        pauseBattle();
    } else if (game().movesFirst) {
        UIFightDisplay::ShowChooseCard();
    } else if (game().battleKind == BattleKind::RealTimePvp) {
        UICountDown::create(kOpponentSeconds);
    }
}

}  // namespace kvor
