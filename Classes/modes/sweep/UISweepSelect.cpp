/*
 * Offers two buttons, each tagged with its number of runs and paired with a label for its energy
 * cost. The tag is what links a press to its action: it gives the cost to check and decides
 * between a sweep request to the server and an ordinary fight started through the mission list.
 * While the popup is on screen, a notification recolours the costs against the player's current
 * energy.
 */
#include "modes/sweep/UISweepSelect.h"

#include "core/player/UserInfo.h"
#include "core/widgets/Layout.h"
#include "core/widgets/UIWaitingWindow.h"
#include "modes/campaign/UIDNF.h"
#include "modes/common/FightChecks.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kTitleText = 20405;
constexpr int kFightOnceText = 20215;
constexpr int kSweepTimesText = 20407;

constexpr int kMostSweeps = 5;

constexpr Size kPlateSize{555, 300};
constexpr Color kTitleColor{217, 182, 20};
constexpr ButtonArt kCountButton{"1c009_1.png", "1c009_2.png"};
constexpr float kFightX = 334;
constexpr float kSweepX = 608;
constexpr float kButtonY = 278;
constexpr Point kCostOffset{0, 40};

}  // namespace

Ref<UISweepSelect> UISweepSelect::create(int attemptsLeft, int missionId, int cellIndex) {
    return make<UISweepSelect>(attemptsLeft, missionId, cellIndex);
}

UISweepSelect::UISweepSelect(int attemptsLeft, int missionId, int cellIndex)
    : SweepPanel(kPlateSize, winSize().centre(), TouchPriority::PopupMenu),
      missionId_(missionId),
      cellIndex_(cellIndex) {
    plate->add(Label::create(text(kTitleText), 35), {.at = {kPlateSize.width / 2, 210}, .color = kTitleColor});
    // Three attempts left offer a sweep of 3, eight offer 5. With one left, both buttons carry the
    // tag 1 and lead to the ordinary fight.
    const int most = std::min(attemptsLeft, kMostSweeps);
    addChoice(1, text(kFightOnceText), kFightX);
    addChoice(most, GlobalData::ReplaceString(text(kSweepTimesText), "#", std::to_string(most)), kSweepX);
    // Gives the labels their first colours without waiting for a notification, so it must follow
    // the calls that fill the list of costs.
    OnResouceLabelColor();
}

void UISweepSelect::onEnter() {
    SweepPanel::onEnter();
    notifications().addObserver(Notification::ResourceLabelColor, {this, &UISweepSelect::OnResouceLabelColor});
}

void UISweepSelect::onExit() {
    notifications().removeAllObservers(this);
    SweepPanel::onExit();
}

int UISweepSelect::costOf(int count) const {
    const missionInfo* progress = GlobalData::GetMissionInfoByIds(missionId_);
    // A mission without a record costs 0. Otherwise five runs at 6 energy each cost 30.
    return progress ? count * progress->energy : 0;
}

void UISweepSelect::addChoice(int count, const std::string& caption, float x) {
    const Point at{x + game().edgeOffset, kButtonY};
    menu->add(makeButton(kCountButton, {caption, 25}, {this, &UISweepSelect::OnSelectTime}),
              {.at = at, .tag = count});

    const int energy = costOf(count);
    Label* label = panel->add(Label::create(std::to_string(energy), 24), {.at = at + kCostOffset});
    addAfter(*label, Sprite::create("artresource/UI/1a011.png"), 0, {.scale = 0.8f});
    costs_.push_back({label, energy});
}

void UISweepSelect::OnResouceLabelColor() {
    // Energy equal to the cost is enough: with 30 energy, a cost of 30 stays white and 31 turns
    // red.
    for (const Cost& cost : costs_)
        cost.label->setColor(ownPlayer()->getEnergy() < cost.energy ? Colors::Red : Colors::White);
}

void UISweepSelect::OnSelectTime(MenuItem* button) {
    const int count = button->tag();
    // Too little energy leaves the popup open, so the other choice can still be made.
    if (!checkEnergy(costOf(count)))
        return;
    if (count > 1) {
        UIWaitingWindow::CreateWaitingWindow();
        service().grainMissionDozen(missionId_, count);
    } else if (auto* missions = findScreen<UIDNF>()) {
        // The list is looked up at the moment of the press; if it is not found, the popup just
        // closes.
        missions->onBtnFight(cellIndex_, false);
    }
    close();
}

}  // namespace kvor
