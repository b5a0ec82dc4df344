/*
 * Shows the tutorial one overlay at a time, records how far the player has come and decides which
 * touches reach the screens below. ShowGuide creates the overlay; its init may refuse the step,
 * and otherwise looks up the scene, records the progress and builds the pieces. Three global
 * values carry the state: `guideIndex` for the progress, `shownGuideStep` for the early steps, and
 * `guideMark` with one bit for each hint shown. A touch may then close the overlay or lead to the
 * next step.
 */
#include "home/tutorial/BeginnersGuide.h"

#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/platform/GameStepManager.h"
#include "core/player/UserInfo.h"
#include "core/player/userManager.h"
#include "engine/io/UserDefaults.h"
#include "engine/scene/ClippingNode.h"
#include "server/Service.h"

namespace kvor {
namespace {

using namespace GuideStep;

constexpr int kFinishedFunnelStep = 56;

// Steps are told apart by their numeric order, here and in recordProgress, so renumbering one can
// move it into another group.
bool isHint(int step) {
    return step < SecondCardHint;
}

bool isFilterHint(int step) {
    return step == DefeatFilterHint || step == NewCardFilterHint;
}

bool hasSpareCards() {
    UserInfo* player = ownPlayer();
    // Six cards owned and five in the team leave one to spare; five and five leave none. Without a
    // player the answer is false.
    return player && player->ownedCards.cards.size() > player->currentTeam().getAllCard().size();
}

/// A step that asks for a spare card would lock in a player who has none.
int skipIfImpossible(int step) {
    switch (step) {
        case RecruitJoinTeam: return hasSpareCards() ? step : RecruitOpenCampaign;
        case DrawJoinTeam: return hasSpareCards() ? step : DrawOpenCampaign;
        case UpgradeJoinTeam: return hasSpareCards() ? step : UpgradeOpenCampaign;
        default: return step;
    }
}

void markShown(int hint) {
    // Hint 3 sets the value 8 and leaves the bits of other hints as they are.
    game().guideMark |= 1 << hint;
}

// The end of the tutorial is reported when an overlay closes with the progress at Finished, not
// when the last step opens. A null overlay is allowed: the resources are released all the same.
void dismiss(Node* overlay) {
    if (game().guideIndex == Finished) {
        GameStepManager::getInstance()->Send(kFinishedFunnelStep);
        userDefaults().setBool(GameStepManager::kFinishedKey, true);
    }
    GlobalData::RemoveResources(eResources::Guide);
    if (overlay)
        overlay->removeFromParent();
}

}  // namespace

void BeginnersGuide::ShowGuide(int step, const GuideData& data) {
    // Loaded first, because the overlay builds its pieces while it is being initialised.
    GlobalData::LoadResources(eResources::Guide);
    runningScene().addChild(makeInitialised<BeginnersGuide>(skipIfImpossible(step), data), ZOrder::Guide,
                            Tag::Guide);
}

void BeginnersGuide::RemoveGuide() {
    dismiss(runningScene().childByTag(Tag::Guide));
}

void BeginnersGuide::close() {
    dismiss(this);
}

void BeginnersGuide::replace(int step) {
    RemoveGuide();
    ShowGuide(step);
}

bool BeginnersGuide::advance(int current, int next) {
    // At any other step nothing changes, so a caller can try this without checking the progress
    // itself.
    if (game().guideIndex != current)
        return false;
    replace(next);
    return true;
}

bool BeginnersGuide::wasShown(int hint) {
    // The shift binds tighter than the `&`. With a mark of 12, hint 3 gives 12 & 8, which is set,
    // and hint 1 gives 12 & 2, which is not.
    return (game().guideMark & 1 << hint) != 0;
}

bool BeginnersGuide::init(int step, const GuideData& data) {
    guideStep = step;
    guideData = data;
    listenToTouches(TouchPriority::Guide, Swallow::Yes);
    return initGuide();
}

bool BeginnersGuide::initGuide() {
    // Refused before recordProgress runs, so the hint's bit stays clear and it can still be shown
    // later.
    if (isHint(guideStep) && game().shownGuideStep > 0)
        return false;
    // A filter line takes over the progress and ends it as finished, so it waits for the main line.
    if (isFilterHint(guideStep) && game().guideIndex != Finished) {
        // Only the new-card hint is noted as pending; the flag is never cleared here.
        game().hint8Pending |= guideStep == NewCardFilterHint;
        return false;
    }
    const auto scene = guideScene(guideStep);
    if (!scene) {
        logInfo("Error : BeginnersGuide::initGuide() index = %d", guideStep);
        return false;
    }

    // Progress counts from the moment a step is shown, not from when the player completes it.
    recordProgress(scene->funnelStep);
    build(*scene);
    addChoreography();
    return true;
}

void BeginnersGuide::recordProgress(int funnelStep) const {
    GlobalData& state = game();
    // A funnel step of 0 means that the scene has nothing to report.
    if (funnelStep != 0)
        GameStepManager::getInstance()->Send(funnelStep);

    if (isHint(guideStep)) {
        markShown(guideStep);
        service().guide(true);
        // After the request, so that the server keeps the former progress.
        if (isFilterHint(guideStep))
            state.guideIndex = guideStep == DefeatFilterHint ? DefeatFilterStart : NewCardFilterStart;
    } else if (guideStep == SecondCardHint) {
        markShown(SecondCardHint);
        state.guideIndex = AmbushDue;
    } else if (guideStep < Start) {
        // The idle reminder leaves the last shown step in place, and ResumeBattle is stored as
        // KeepPlaying.
        if (guideStep != IdleReminder)
            state.shownGuideStep = guideStep == ResumeBattle ? KeepPlaying : guideStep;
    } else if (guideStep <= Farewell) {
        // This step also sets the bit of the second-card hint, so wasShown reports that hint as
        // shown from here on.
        if (guideStep == RecruitOpenCards)
            markShown(SecondCardHint);
        // Farewell is stored as Finished as soon as it appears, so closing it makes dismiss report
        // the end.
        state.guideIndex = guideStep == Farewell ? Finished : guideStep;
        service().guide(true);
    } else {
        // The filter lines move the progress away from Finished while they run, and their last
        // steps put it back. No request goes to the server in this branch.
        state.guideIndex = guideStep == DefeatFilterEnd || guideStep == NewCardFilterEnd ? Finished : guideStep;
    }
}

void BeginnersGuide::build(const GuideScene& scene) {
    touchMode = scene.touch;
    if (scene.hole)
        _createBlack(*scene.hole);
    if (scene.frame)
        _createCircle(*scene.frame);
    if (scene.speech)
        _createMessage(*scene.speech);
    if (scene.gesture)
        _createFinger(*scene.gesture);
}

bool BeginnersGuide::ccTouchBegan(const Touch& touch) {
    // True claims the touch and keeps it from the screens below; false lets it through. With
    // HoleOnly a touch inside the hole therefore passes and one outside is held back. The default
    // also claims the touches that ccTouchEnded answers by closing or advancing.
    switch (touchMode) {
        case GuideTouch::HoleOnly: return !IsPointInHole(touch.location);
        case GuideTouch::PassAll: return false;
        case GuideTouch::CloseAndPass: close(); return false;
        default: return true;
    }
}

void BeginnersGuide::ccTouchEnded(const Touch&) {
    if (touchMode == GuideTouch::TapCloses) {
        // The battle paused itself for this hint.
        if (Node* battle = findScreen(ScreenKey::Battle); battle && guideStep == CardDetailHint)
            battle->resume();
        close();
    } else if (touchMode == GuideTouch::TapAdvances) {
        close();
        ShowGuide(guideStep + 1);
    }
}

bool BeginnersGuide::IsPointInHole(Point point) const {
    const auto* mask = childByTag<ClippingNode>(Piece::Mask);
    // Without a mask the whole screen counts as the hole. With a hole from (100, 100) to (200,
    // 200), a touch at (150, 150) is inside and one at (250, 150) is not.
    return !mask || mask->stencil()->boundingBox().contains(point);
}

}  // namespace kvor
