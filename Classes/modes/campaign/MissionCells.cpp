/*
 * Builds the rows of the mission list and handles taps on their drop pictures. Each row is a
 * content node under the cell, holding the description, a mission or the growth reward, according
 * to its index. The look of a mission row follows from the player's level, energy and progress at
 * the moment it is built, so a change shows after the cells are rebuilt. Tags on the content,
 * menu, button and drop picture are the link to the touch handling, which finds them by tag alone.
 */
#include "collection/detail/CardDetail.h"
#include "core/player/UserInfo.h"
#include "core/widgets/GraySprite.h"
#include "core/widgets/Layout.h"
#include "modes/campaign/UIDNF.h"

namespace kvor {
namespace {

constexpr int kAttemptsText = 31109;
constexpr int kEnergyText = 31110;
constexpr int kLevelLockPrefix = 20300;
constexpr int kLevelLockSuffix = 30036;
constexpr int kGrowthTitleText = 30005;
constexpr int kGrowthCaptionText = 30006;
constexpr int kNotEarnedText = 20293;

constexpr ButtonArt kSweepButton{"1e006_4a.png", "1e006_4b.png"};
constexpr ButtonArt kClaimButton{"1e007_1.png", "1e007_2.png", "1e007_3.png"};

constexpr float kNameWidth = 270;
constexpr Point kFirstStarAt{320, 94};
constexpr float kStarSpacing = 50;
constexpr Point kAttemptsAt{685, 95};
constexpr Point kLevelLockAt = kAttemptsAt + Point{60, 0};
constexpr Point kDropAt = kDropCaptionAt + Point{8, -50};
constexpr Point kGlowAt{712.72f, -21};

constexpr float kGrowthTextX = 250;
constexpr float kGrowthTitleSize = 32;
constexpr Color kGrowthTitleColor{82, 235, 235};
constexpr Color kGrowthCaptionColor{82, 197, 156};
constexpr Color kGrowthGoldColor{207, 168, 29};

int dropCardId(const XmlMission& mission) {
    constexpr std::size_t kIdDigits = 5;
    // Just the first five characters count: a string that begins with 20117 gives card 20117,
    // whatever follows. A shorter string is read whole.
    return GlobalData::string2int(mission.RandomCard.substr(0, kIdDigits));
}

bool isLocked(const XmlMission& mission) {
    // Reaching the level is enough: a mission of level 12 is locked at 11 and open at 12.
    return ownPlayer()->getLevel() < mission.Level;
}

void addNameAndStars(Node& frame, const std::string& name, int stars) {
    // The name starts at 20 and may be 270 wide, so it ends by 290, ahead of the first star's
    // centre at 320.
    frame.add(Label::create(name, 36), {.at = {20, 94}, .anchor = Anchor::Left})->setMaxWidth(kNameWidth);
    for (int star = 0; star < missionInfo::kMaxStars; ++star) {
        // Earned stars come first: with 2 earned, those at x 320 and 370 show star1.png and the
        // rest star2.png.
        frame.add(Sprite::create(star < stars ? "star1.png" : "star2.png"),
                  {.at = kFirstStarAt + Point{kStarSpacing, 0} * static_cast<float>(star), .scale = 0.8f});
    }
}

void addAttempts(Node& frame, const XmlMission& mission, const missionInfo& progress) {
    // A locked mission shows the level it needs in place of its attempts.
    if (isLocked(mission)) {
        const std::string lock = text(kLevelLockPrefix) + std::to_string(mission.Level) + text(kLevelLockSuffix);
        frame.add(Label::create(lock, kRowNoteSize),
                  {.at = kLevelLockAt, .anchor = Anchor::Left, .color = Colors::Red});
        return;
    }
    // Shows what is left, not what is used: 2 of 5 attempts used reads 3/5.
    const std::string attempts = format("%s:%d/%d", text(kAttemptsText).c_str(),
                                        mission.AttackNum - progress.attacksUsed, mission.AttackNum);
    frame.add(Label::create(attempts, kRowNoteSize), {.at = kAttemptsAt, .anchor = Anchor::Left});
}

void addEnergyCost(Node& frame, int cost) {
    // Energy equal to the cost counts as enough and shows green.
    const Color color = ownPlayer()->getEnergy() < cost ? Colors::Red : Colors::Green;
    const Label* label = frame.add(Label::create(format("%s:%d", text(kEnergyText).c_str(), cost), kRowNoteSize),
                                   {.at = {35, 35}, .anchor = Anchor::Left, .color = color});
    addAfter(*label, Sprite::create("artresource/UI/1a011.png"), 0, {.scale = 0.7f});
}

void addGlow(Node& content) {
    Sprite* glow = content.add(Sprite::create("1e007_4.png"), {.at = kGlowAt, .anchor = Anchor::BottomLeft});
    // Starts invisible, as each round begins by fading in.
    glow->setOpacity(0);
    // One round takes two seconds: it grows and fades in, then grows further and fades out. The
    // jump back to scale 1 comes last, while the glow is invisible, so it isn't seen.
    glow->runAction(act::forever(act::sequence({
        act::together({act::scaleTo(1, 1.02f, 1.04f), act::fadeIn(1)}),
        act::together({act::scaleTo(1, 1.05f, 1.1f), act::fadeOut(1)}),
        act::scaleTo(0, 1),
    })));
}

/// Null for a state that the server should not send.
const char* growthMark(GrowState state) {
    switch (state) {
        case GrowState::NotEarned: return "1e010_2.png";
        case GrowState::Claimable:
        case GrowState::Claimed: return "1e010_1.png";
    }
    return nullptr;
}

Ref<Menu> menuOf(const Ref<MenuItem>& button, int cellIndex) {
    auto menu = Menu::create();
    // The button's tag must be the cell's index: tableCellTouchBegan looks the button up by it,
    // and after the press releaseButton and ccTouchEnded get the row back from it.
    menu->add(button, {.at = kRowButtonAt, .anchor = Anchor::BottomLeft, .tag = cellIndex});
    return menu;
}

void addGrowthTexts(Node& content, const missionAreaInfo& area) {
    const auto addLine = [&content](const std::string& words, float size, Point at, Color color) {
        return content.add(Label::create(words, size), {.at = at, .anchor = Anchor::BottomLeft, .color = color});
    };
    const Label* title =
        addLine(text(kGrowthTitleText), kGrowthTitleSize, {kGrowthTextX, 73.16f}, kGrowthTitleColor);
    if (area.growState == GrowState::NotEarned)
        addAfter(*title, Label::create(text(kNotEarnedText), kGrowthTitleSize), 0, {.color = Colors::Red});
    addLine(text(kGrowthCaptionText), kRowNoteSize, {kGrowthTextX, 44.84f}, kGrowthCaptionColor);
    content.add(Sprite::create("artresource/UI/1a008.png"),
                {.at = {kGrowthTextX, 4.8f}, .anchor = Anchor::BottomLeft});
    addLine(std::to_string(area.gainGold), 28, {296, 11.8f}, kGrowthGoldColor);
}

}  // namespace

Ref<TableCell> UIDNF::tableCellAtIndex(TableView& table, int index) {
    auto cell = table.emptyCell();
    Node* content = cell->add(Node::create(), {.tag = CellTag::Content});
    // Set just while ReloadTableView runs, so cells made later by scrolling or refreshCells appear
    // in place.
    if (slideInCells_) {
        const int selected = game().selectedMissionIndex;
        // The number falls as the index rises. With 6 cells and nothing selected, row 5 gets 1 and
        // row 0 gets 6; with row 3 selected, row 4 gets 1 and row 3 gets 2.
        slideIn(*content, (selected < 1 ? getCellNum() : selected + 2) - index);
    }
    // Asked before index 0, because in an area with a single entry that entry is both the first
    // and the last.
    if (isGrowthCell(index))
        buildGrowthCell(*content, index);
    else if (index == 0)
        content->addChild(_createDescription());
    else
        buildMissionCell(*content, index);
    return cell;
}

void UIDNF::buildMissionCell(Node& content, int index) {
    // One index serves both lists, as areaProgress gives nothing unless their sizes match. It
    // isn't null here: without progress the table has no cells.
    const XmlMission& mission = areaMissions()[index];
    const missionInfo& progress = (*areaProgress())[index];

    Sprite* frame = content.add(Sprite::create("1e002.png"), {.at = kRowFrameAt, .anchor = Anchor::BottomLeft});
    addNameAndStars(*frame, mission.Name, progress.stars);
    addAttempts(*frame, mission, progress);
    addDropCaption(*frame);
    addEnergyCost(*frame, mission.Energy);
    // Goes into the content rather than the frame, since tableCellTouched looks for it directly
    // under the content.
    addDropPicture(content, dropCardId(mission), kDropAt, CellTag::Drop);
    // The z of 1 keeps the button above the glow, which is added after it.
    content.add(menuOf(makeMissionButton(mission, progress, index), index), {.z = 1, .tag = CellTag::Menu});
    if (progress.completed < mission.CompleteNum && !isLocked(mission))
        addGlow(content);
}

Ref<MenuItem> UIDNF::makeMissionButton(const XmlMission& mission, const missionInfo& progress, int index) {
    const MenuCallback fight{this, [this, index] { onBtnFight(index); }};
    // The callback stays attached, but a disabled button is ignored by the row press as well, so a
    // locked mission can't be started from its row.
    if (isLocked(mission)) {
        auto button = MenuItem::create(kFightButton.normal, kFightButton.pressed, fight);
        greyOut(*button);
        button->setEnabled(false);
        return button;
    }
    // Tested in the same order as in onBtnFight, so the picture agrees with what a press on the
    // row does. Reset and fight share one callback, which chooses again from the progress at the
    // time of the press.
    if (progress.attacksUsed >= mission.AttackNum)
        return makeButton(kResetButton, fight);
    if (canSweep(progress))
        return makeButton(kSweepButton, {this, [this, index] { OnSweep(index); }});
    return makeButton(kFightButton, fight);
}

void UIDNF::buildGrowthCell(Node& content, int index) {
    const missionAreaInfo* area = GlobalData::GetMissionAreaInfoByIds(areaId_);
    // The row stays blank then; the touch code copes with a cell that has no menu.
    if (!area)
        return;
    content.add(Sprite::create("1e002_1.png"), {.at = kRowFrameAt, .anchor = Anchor::BottomLeft});
    if (const char* mark = growthMark(area->growState))
        content.add(Sprite::create(mark), {.at = {158, 59}});
    addGrowthTexts(content, *area);

    const auto button = makeButton(kClaimButton, {this, &UIDNF::getRewardCallback});
    // The disabled picture says that the reward has been claimed.
    if (area->growState == GrowState::NotEarned)
        button->setDisabledImage(GraySprite::create(kClaimButton.normal));
    // Covers both other states: not yet earned and already claimed differ in the disabled picture
    // alone.
    button->setEnabled(area->growState == GrowState::Claimable);
    if (button->isEnabled())
        addGlow(content);
    content.add(menuOf(button, index), {.tag = CellTag::Menu});
}

void UIDNF::tableCellTouched(TableCell& cell, Point inCell) {
    const Node* drop = cell.childByTag(CellTag::Content)->childByTag(CellTag::Drop);
    // The box is in the content's coordinates and the touch in the cell's, so the test relies on
    // the content lying at the cell's origin. Description and growth rows have no drop picture and
    // end here.
    if (drop && drop->boundingBox().contains(inCell))
        CardDetail::open(dropCardId(areaMissions()[cell.index()]), cell.toWorldSpace(inCell));
}

}  // namespace kvor
