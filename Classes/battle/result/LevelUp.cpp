/*
 * Builds the level-up popup and settles what follows it. show decides whether a popup is due and
 * hands the change to InitData, which marks newly reached gates in the shared game state, lays out
 * the panel and its rows with growing delays, and schedules CallFunc for after the last of them.
 * Until CallFunc has run, taps do nothing; the first tap after it closes the popup and lets the
 * bottom bar announce a pending unlock.
 */
#include "battle/result/LevelUp.h"

#include "core/player/UserInfo.h"
#include "home/bars/menuControll.h"
#include "home/tutorial/BeginnersGuide.h"
#include "server/Service.h"

namespace kvor {
namespace {

// The rows take consecutive texts from here: 12006 for the level, 12007 for energy, 12008 for
// maximum energy.
constexpr int kFirstRowText = 12006;
constexpr int kCongratulations = 31119;
constexpr int kTapToContinue = 32000;

constexpr int kFirstLevelShown = 6;

constexpr int kVeilOpacity = 220;
constexpr Size kPanelSize{500, 320};
constexpr Rect kPanelCentre{85, 80, 5, 5};
constexpr Size kBarSize{330, 40};
constexpr float kFirstRowDrop = 85;
constexpr float kRowPitch = 55;
constexpr float kRowInterval = 0.2f;
constexpr float kCaptionX = 25;
constexpr float kOldValueX = kCaptionX + 130;
constexpr float kArrowX = kOldValueX + 65;
constexpr float kNewValueX = kArrowX + 45;
constexpr float kCaptionFontSize = 26;
constexpr float kValueFontSize = 20;
constexpr Color kRisen{35, 225, 65};
constexpr float kBlinkSeconds = 0.8f;

// A gate counts when the level crosses it, even in a jump: for a gate of 10, going from 9 to 11
// marks it and from 10 to 11 does not.
void markUnlocks(LevelChange::Pair level) {
    const auto reached = [level](int gate) { return level.before < gate && level.after >= gate; };
    if (reached(menuControll::kTournamentLevel))
        game().matchUnlockPending = true;
    if (reached(menuControll::kActionLevel))
        game().actionUnlockPending = true;
}

void fadeInAfter(Node& node, float delay) {
    node.setOpacity(0);
    node.runAction(act::sequence({act::delay(delay), act::fadeIn(0.2f)}));
}

void announceUnlocks(menuControll& bar) {
    bar.BeginnersGuideInDNF();
    // One announcement at a time, action before match. The hint's flag is cleared only when
    // neither unlock is pending; otherwise the hint keeps waiting.
    if (game().actionUnlockPending)
        bar.PlayUnLockBtn(menuControll::kUnlockAction);
    else if (game().matchUnlockPending)
        bar.PlayUnLockBtn(menuControll::kUnlockMatch);
    else if (std::exchange(game().hint8Pending, false))
        BeginnersGuide::ShowGuide(GuideStep::NewCardFilterHint);
}

}  // namespace

Ref<LevelUp> LevelUp::create() {
    return make<LevelUp>();
}

void LevelUp::show(const LevelChange& change) {
    if (!ownPlayer() || ownPlayer()->getLevel() < kFirstLevelShown)
        return;
    const auto popup = create();
    if (!popup->InitData(change))
        return;
    // UIFightEnd::Quit may have set this just before calling; a level-up takes precedence.
    game().battleLostHint = false;
    game().levelUpShowing = true;
    runningScene().addChild(popup, ZOrder::Dialog, Tag::LevelUp);
}

LevelUp::LevelUp() : ModalLayer(TouchPriority::PopupMenu) {}

bool LevelUp::InitData(const LevelChange& change) {
    if (change.level.after == 0)
        return false;
    markUnlocks(change.level);
    // Without team data the handler only counts the teams that the new level opens.
    service().TeamDataOK({{"result", "0"}});

    GlobalData::LoadResources(eResources::LevelUp);
    buildPanel();
    const Point centre = winSize().centre();
    float y = centre.y + kPanelSize.height / 2 - kFirstRowDrop;
    float delay = 0;
    int caption = kFirstRowText;
    // Relative to the centre, the rows stand at 75, 20 and -35 and start after 0.2, 0.4 and 0.6
    // seconds. The loop leaves y at -90, which puts the closing line at -85.
    for (const LevelChange::Pair& values : {change.level, change.energy, change.maxEnergy}) {
        delay += kRowInterval;
        addRow(caption++, values, y, delay);
        y -= kRowPitch;
    }
    fadeInAfter(*add(Label::create(text(kCongratulations), kCaptionFontSize), {.at = {centre.x, y + 5}}),
                delay + 0.3f);
    // At 1.1 seconds the closing line, which starts at 0.9 and fades in for 0.2, is complete.
    runAction(act::callAfter(delay + 0.5f, {this, &LevelUp::CallFunc}));
    // The popup's sprites have all been created by now; CallFunc adds only a label.
    GlobalData::RemoveResources(eResources::LevelUp);
    return true;
}

void LevelUp::buildPanel() {
    const Point centre = winSize().centre();
    dim(kVeilOpacity);
    Sprite* glow = add(Sprite::create("ui_level_03.png"), {.at = centre + Point{0, 100}, .scale = 3.5f});
    fadeInAfter(*glow, 0);
    glow->runAction(act::forever(act::rotateBy(1, 180)));
    add(NineSlice::create("ui_level_01.png", kPanelCentre, kPanelSize), {.at = centre, .scale = 0.01f})
        ->runAction(act::sequence({act::scaleTo(0.3f, 1.2f), act::scaleTo(0.15f, 1)}));
    fadeInAfter(*add(Sprite::create("ui_level_04.png"), {.at = centre + Point{0, kPanelSize.height / 2}}), 0.2f);
}

void LevelUp::addRow(int captionText, LevelChange::Pair values, float y, float delay) {
    const float width = winSize().width;
    Layer* row = add(Layer::create(), {.at = {-0.8f * width, 0}});
    // The row slides in from the left, stops 20 short and settles. Moving the whole layer keeps
    // its parts aligned.
    row->runAction(act::sequence({act::delay(delay), act::moveTo(0.15f, {-20, 0}), act::moveTo(0.3f, {})}));
    row->add(NineSlice::create("ui_level_02.png", {}, kBarSize), {.at = {width / 2, y}});

    const float left = (width - kBarSize.width) / 2;
    const auto addLabel = [&](const std::string& words, float fontSize, float x) {
        return row->add(Label::create(words, fontSize), {.at = {left + x, y}, .anchor = Anchor::Left});
    };
    const bool rose = values.before < values.after;
    addLabel(text(captionText), kCaptionFontSize, kCaptionX)->setMaxWidth(kOldValueX - kCaptionX - 10);
    addLabel(std::to_string(values.before), kValueFontSize, kOldValueX);
    row->add(Sprite::create(rose ? "4a003_2.png" : "4a003_1.png"), {.at = {left + kArrowX, y}});
    addLabel(std::to_string(values.after), kValueFontSize, kNewValueX)->setColor(rose ? kRisen : Colors::White);
}

void LevelUp::CallFunc() {
    readyToClose = true;
    // Scaled by the director's speed, so that the blink keeps its pace in real time: at double
    // speed the fade is given 1.6 seconds and takes 0.8.
    const float fade = kBlinkSeconds * director().timeScale();
    add(Label::create(text(kTapToContinue), 32), {.at = winSize().at(0.5f, 0.2f), .z = 10})
        ->runAction(act::forever(act::sequence({act::fadeIn(fade), act::fadeOut(fade)})));
}

void LevelUp::onBackgroundTapped(const Touch& /*touch*/) {
    if (!readyToClose)
        return;
    close();
    game().levelUpShowing = false;
    if (auto* bar = findScreen<menuControll>())
        announceUnlocks(*bar);
}

}  // namespace kvor
