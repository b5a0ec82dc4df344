/*
 * Draws the arena's side panel in one pass of the constructor, from the player's record, the own
 * reward band and the time to settlement. Nothing is kept or refreshed, so changed values need a
 * new panel. The reward band comes from the own player and is compared with the list of the player
 * passed in, so the two must be the same record, as they are when UIPKDisplay makes the panel.
 */
#include "modes/arena/StandingPanel.h"

#include "core/player/UserInfo.h"
#include "engine/text/BitmapLabel.h"
#include "home/bars/LeaderPortrait.h"
#include "home/bars/ResourceIcons.h"
#include "modes/arena/ArenaCommon.h"

namespace kvor {
namespace {

enum class PanelText { Settlement = 30008, Glory = 30022, Rank = 30207, Hint = 31079 };

constexpr auto kPanelPicture = "1h004.png";
constexpr auto kPlaceFrame = "1h003.png";
constexpr auto kPlaceFont = "fonts/futura-48.fnt";
constexpr auto kRewardBox = "1h008_1.png";
constexpr auto kOwnRewardHeading = "1h008_2.png";
constexpr auto kNextRewardHeading = "1h008_3.png";

constexpr float kLineSize = 20;
constexpr float kWidestName = 180;
constexpr Point kSettlementAt{174, 230};
constexpr Point kPlaceFrameAt{55, 142};
constexpr Size kRewardBoxSize{230, 62};
constexpr float kRewardBoxX = 220;
constexpr float kOwnRewardY = 168;
constexpr float kNextRewardY = 87;

// Changes the line in place, at the first occurrence of the letter only; a line without it stays
// as it is.
void replaceFirst(std::string& line, char letter, int number) {
    if (const auto at = line.find(letter); at != std::string::npos)
        line.replace(at, 1, std::to_string(number));
}

}  // namespace

StandingPanel::StandingPanel(const UserInfo& player) {
    setPicture(kPanelPicture);
    addIdentity(player);
    add(Label::create(text(PanelText::Settlement) + timeToSettlement(), kLineSize), {.at = kSettlementAt});
    addPlace(player.rankNum);

    const TRankRewardTable* band = ownRewardBand();
    addRewardBox(kOwnRewardY, kOwnRewardHeading, band);
    // The next reward is the entry just before the own band, so the list must run from the best
    // places downwards. With the own band at index 2 the box shows index 1; at index 0, or without
    // a band, it stays empty. Stepping back by pointer relies on the list lying in one block of
    // memory.
    addRewardBox(kNextRewardY, kNextRewardHeading, band && band != player.rankRewards.data() ? band - 1 : nullptr);
    // The hint needs both numbers; a zero or negative one leaves it out.
    if (player.arenaX > 0 && player.arenaY > 0)
        addHint(player.arenaX, player.arenaY);
}

void StandingPanel::addIdentity(const UserInfo& player) {
    add(makeLeaderPortrait(player), {.at = {70, 417}, .scale = 0.37f});
    add(Label::create(player.key, 24), {.at = {228, 455}})->setMaxWidth(kWidestName);
    add(Label::create(text(PanelText::Rank) + ": " + player.rankName, kLineSize),
        {.at = {159, 405}, .anchor = Anchor::BottomLeft});
    add(Label::create(text(PanelText::Glory) + ": " + std::to_string(player.glory), kLineSize),
        {.at = {159, 378}, .anchor = Anchor::BottomLeft});
    add(makeRankBadge(player.rankLevel), {.at = {228, 342}});
}

void StandingPanel::addPlace(int place) {
    add(Sprite::create(kPlaceFrame), {.at = kPlaceFrameAt});
    // Hangs 26 below the frame's own position.
    add(BitmapLabel::create(std::to_string(place), kPlaceFont),
        {.at = kPlaceFrameAt - Point{0, 26}, .scale = 0.7f});
}

void StandingPanel::addRewardBox(float y, const std::string& heading, const TRankRewardTable* band) {
    // The box's bounds are read after it is placed, because the heading and the reward line are
    // laid out from its edges.
    const Rect box =
        add(NineSlice::create(kRewardBox, {}, kRewardBoxSize), {.at = {kRewardBoxX, y}})->boundingBox();
    add(Sprite::create(heading), {.at = {box.minX() + 10, box.maxY()}, .anchor = Anchor::Left});
    // Without a band the box and its heading still show, so the panel keeps its shape.
    if (!band)
        return;
    const Label* reward = add(Label::create(format("%s:%d", band->des.c_str(), band->gainGold), 22),
                              {.at = {box.minX() + 5, y}, .anchor = Anchor::Left});
    // Follows the right edge of the finished text, so the icon moves with the length of the reward
    // line.
    add(Sprite::create(ResourceIcon::Gold), {.at = {reward->boundingBox().maxX() + 20, y}, .scale = 0.8f});
}

void StandingPanel::addHint(int place, int gold) {
    std::string hint = text(PanelText::Hint);
    // The two letters are placeholders in the translated text. The first number brings in digits
    // only, so it cannot add a second Y for the next call to hit.
    replaceFirst(hint, 'X', place);
    replaceFirst(hint, 'Y', gold);
    add(Label::create(hint, 16), {.at = {width() / 2, 30}});
}

}  // namespace kvor
