/*
 * Shows loading progress in two phases that share one percentage label. Counting cards raises
 * basePercent_, and the animations' fraction is then stretched over what remains up to 100. At a
 * fraction of 1 the screen removes its resources, opens what suits the player's state and closes
 * itself. The dots run on a timer and say nothing about real progress.
 */
#include "entry/UILoading.h"

#include "core/GlobalData.h"
#include "core/player/UserInfo.h"
#include "core/text/GuideWords.h"
#include "engine/animation/ArmatureCache.h"
#include "entry/FunnelStep.h"
#include "entry/Watch.h"
#include "home/bars/menuControll.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kTipText = 31076;
constexpr int kLoadingText = 32019;

constexpr auto kBackground = "loadman.png";
constexpr auto kStrip = "strip01.png";
constexpr auto kStripGlint = "strip02.png";

constexpr float kStripY = 108;
constexpr float kStripHeight = 5;
constexpr float kStatusY = 85;
constexpr Point kWatchAt{160, 110};
constexpr Point kTipAt{260, 130};

constexpr int kCardsPerPercent = 100;
constexpr int kMostDots = 3;

/// Kept from one loading screen to the next.
int dotsCounter = 0;
constexpr int kFirstArea = 1;
constexpr int kFirstMission = 1;

void beginFirstMission() {
    // If the table has no such area, fightAreaMissions keeps its former value.
    if (const auto* missions = game().missionTable.find(kFirstArea))
        game().fightAreaMissions = *missions;
    game().fightMissionTag = kFirstMission;
    game().currentArea = kFirstArea;
    game().currentMission = kFirstMission;
    service().beginMission(kFirstMission);
}

void openFirstScreen() {
    UserInfo* player = ownPlayer();
    if (!player)
        return;
    // An unfinished first mission goes before a battle to rejoin, and the menu comes last. A
    // mission without a record is treated like a completed one.
    const missionInfo* firstMission = GlobalData::GetMissionInfoByIds(kFirstMission);
    if (firstMission && !firstMission->completed)
        beginFirstMission();
    else if (!player->noPvpToRejoin)
        player->PrepareToVideo(game().videoBegin.opponent.userId);
    else if (!findScreen<menuControll>())
        showScreen(menuControll::create(), {.z = ZOrder::BottomBar})->BeginnersGuideRestart();
}

}  // namespace

Ref<UILoading> UILoading::create() {
    return makeInitialised<UILoading>();
}

bool UILoading::init() {
    report(FunnelStep::LoadingOpened);
    GlobalData::LoadResources(eResources::Loading);
    add(Sprite::create(kBackground), {.at = winSize().centre()});
    buildStrip();
    add(Watch::create(), {.at = kWatchAt});
    buildTexts();
    schedule(&UILoading::OnUpdate, {.interval = 0.5f});
    listenToTouches(TouchPriority::Popup, Swallow::Yes);
    return true;
}

void UILoading::buildStrip() {
    const float width = winSize().width;
    add(NineSlice::create(kStrip, {}, {width, kStripHeight}), {.at = {width / 2, kStripY}});

    Sprite* glint = add(Sprite::create(kStripGlint));
    // Starts just outside the left edge and travels the screen's width plus its own. With widths
    // of 960 and 100 it goes from -50 to 1010, so the quick hop back happens out of sight.
    glint->setPosition({-glint->width() / 2, kStripY});
    const Point across{width + glint->width(), 0};
    glint->runAction(act::forever(act::sequence({act::moveBy(3, across), act::moveBy(0.01f, -across)})));
}

void UILoading::buildTexts() {
    const float width = winSize().width;
    loadingLabel_ =
        add(Label::create(text(kLoadingText), 24), {.at = {width - 260, kStatusY}, .anchor = Anchor::Left});
    percentLabel_ = add(Label::create("0%", 24), {.at = {width - 110, kStatusY}, .anchor = Anchor::Left});

    const std::string tip = text(kTipText) + GuideWords::GetInstence()->Random(TipType::Loading);
    // The tip may reach to 20 short of the right edge: a width of 960 leaves 960 - 260 - 20 = 680.
    add(Label::create(tip, 20), {.at = kTipAt, .anchor = Anchor::Left})->setMaxWidth(width - kTipAt.x - 20);
}

void UILoading::OnUpdate() {
    // Successive calls give 0, 1, 2, 3 and again 0 dots, so at half a second each a cycle takes
    // two seconds.
    loadingLabel_->setText(text(kLoadingText) + std::string(dotsCounter++ % (kMostDots + 1), '.'));
}

void UILoading::showPercent(int percent) {
    percentLabel_->setText(format("%d%%", percent));
}

void UILoading::OnLoadPercent_Card() {
    // The count is raised after use: the first hundred cards give 0 and the 101st gives 1. The cap
    // of 99 leaves the last step to the animations.
    const int percent = std::min(cardsCounted_++ / kCardsPerPercent, 99);
    // Stores the new value and compares the old one, so the costly draw below happens only when
    // the number changes.
    if (std::exchange(basePercent_, percent) == percent)
        return;
    showPercent(percent);
    // The whole list is built within one frame.
    director().draw();
}

void UILoading::AddResources(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        paths.push_back(format("artresource/anim/%s.ExportJson", name.c_str()));
        unloadArmature(paths.back());
    }
    // OnLoadPercent is bound only here, and it is what opens the next screen, so counting cards
    // alone does not lead on.
    loadArmaturesAsync(std::move(paths), {this, &UILoading::OnLoadPercent});
}

void UILoading::OnLoadPercent(float fraction) {
    // The count goes on from at least 1. With a base of 20, a fraction of 0.5 shows 20 + 40 = 60,
    // and 1 shows 100.
    const int base = std::max(basePercent_, 1);
    showPercent(base + static_cast<int>(static_cast<float>(100 - base) * fraction));
    if (fraction < 1)
        return;
    GlobalData::RemoveResources(eResources::Loading);
    openFirstScreen();
    // Comes last, as closing takes this screen away and no member may be used afterwards.
    closeScreen(kScreenKey);
}

}  // namespace kvor
