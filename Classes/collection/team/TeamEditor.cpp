/*
 * Lets the player fill a team by dragging cards between the strip and the field. field_ holds the
 * team's cards in the order in which they take their slots. A drop on the area goes through
 * doCardMoveUserActive2BattleFieldSrc, which edits field_ itself, after which initCardArray
 * redraws; a drop on the strip instead has the team read afresh by refreshCardArray. A sideways
 * stroke on the leader's frame switches teams, and the drops also move the tutorial on.
 */
#include "collection/team/TeamEditor.h"

#include "cards/card.h"
#include "collection/team/UICardManageTeamSelect.h"
#include "core/platform/GameStepManager.h"
#include "core/player/UserInfo.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/Layout.h"
#include "home/tutorial/BeginnersGuide.h"
#include "server/Service.h"

namespace kvor {
namespace {

enum class TeamText {
    Full = 20015,
    NoSpareCards = 20137,
    OnlyOneOfLine = 20138,
    BeforeClashingName = 20139,
    AfterClashingName = 20140,
    OnlyOneOfTactic = 20299,
};

constexpr auto kLeaderFrame = "1d005_1.png";
constexpr auto kSlotFrame = "1d005_2.png";
constexpr auto kTeamButton = "1d031.png";
constexpr auto kChooserClosed = "1d031_1.png";
constexpr auto kChooserOpen = "1d031_2.png";

// The leader has a place of its own and is not counted here, so a full team with a leader has 11
// cards.
constexpr int kSlots = 10;
constexpr int kSlotsPerRow = 5;
constexpr Point kLeaderAt{118, 500};
constexpr float kLeaderFrameScale = 0.92f;
constexpr float kLeaderScale = 0.5f;
constexpr int kLeaderFrameTag = 3687;
constexpr Point kFirstSlotAt{294, 562};
constexpr Size kSlotGap{5, 2};
constexpr Point kFirstCardAt{294, 563};
// Cards use this fixed pitch, while the frames are spaced by their picture's size plus kSlotGap. A
// frame picture of another size needs this changed too.
constexpr Size kCardPitch{123, 149};
constexpr float kCardScale = 0.3f;
constexpr int kCardZ = 2;
constexpr Point kTeamButtonAt{118, 360};
constexpr Point kTeamLabelAt{104, 360};
constexpr float kTeamLabelSize = 20;
constexpr float kSwipeDistance = 80;

/// The tutorial's steps that wait for a drag, which a popup would get in the way of.
constexpr int kDragSteps[] = {GuideStep::RecruitJoinTeam,         GuideStep::DrawJoinTeam,
                              GuideStep::UpgradeChooseCard,       GuideStep::UpgradeJoinTeam,
                              GuideStep::DefeatFilterRemoveFirst, GuideStep::DefeatFilterRemoveSecond,
                              GuideStep::DefeatFilterAddFirst,    GuideStep::DefeatFilterAddSecond,
                              GuideStep::NewCardFilterAdd};

enum Funnel { DrawnCardJoined = 34, LastDrawnCardJoined = 35, UpgradeJoined = 52, LastUpgradeJoined = 53 };

// Fills rows from the left and goes down: index 7 is column 2, row 1, so with the card values it
// lies at 294 + 246 = 540 and 563 - 149 = 414, before inDesignArea is applied.
Point gridPlace(Point first, Size pitch, int index) {
    const int column = index % kSlotsPerRow;
    const int row = index / kSlotsPerRow;
    return inDesignArea(first + Point{pitch.width * column, -pitch.height * row});
}

/// These steps repeat until the last spare card joins.
void advanceWithLastSpare(Funnel joined, Funnel lastJoined, int next) {
    // The guide moves on before the card does, so the bench still holds the joining card: a size
    // of 1 means it is the last.
    const bool isLast = ownPlayer()->benchZone.cards.size() < 2;
    GameStepManager::getInstance()->Send(isLast ? lastJoined : joined);
    if (isLast)
        BeginnersGuide::replace(next);
}

void advanceGuideOnJoin() {
    using namespace GuideStep;
    switch (game().guideIndex) {
        case RecruitJoinTeam: return BeginnersGuide::replace(RecruitOpenCampaign);
        case DrawJoinTeam: return advanceWithLastSpare(DrawnCardJoined, LastDrawnCardJoined, DrawOpenCampaign);
        case UpgradeJoinTeam: return advanceWithLastSpare(UpgradeJoined, LastUpgradeJoined, UpgradeOpenCampaign);
        case DefeatFilterAddFirst: return BeginnersGuide::replace(DefeatFilterAddSecond);
        case DefeatFilterAddSecond: return BeginnersGuide::replace(DefeatFilterOpenCampaign);
        case NewCardFilterAdd: return BeginnersGuide::replace(NewCardFilterOpenCampaign);
        default: return;
    }
}

void advanceGuideOnLeave() {
    using namespace GuideStep;
    // A player who has found out how to take a card out needs no lesson in it.
    if (!BeginnersGuide::wasShown(DefeatFilterHint)) {
        game().guideMark |= 1 << DefeatFilterHint;
        service().guide(true);
    }
    // The second call runs when the first did not apply. Otherwise one removal could carry the
    // guide through both steps.
    if (!BeginnersGuide::advance(DefeatFilterRemoveFirst, DefeatFilterRemoveSecond))
        BeginnersGuide::advance(DefeatFilterRemoveSecond, DefeatFilterChooseKind);
}

std::string clashText(const card& joining, int clashingId) {
    if (joining.cardType == CardType::Tactic)
        return text(TeamText::OnlyOneOfTactic);
    // An unknown id gives null, and the brackets then stay empty.
    const xmlCard* clashing = game().GetCardInfoByID(clashingId);
    return multilineText(TeamText::OnlyOneOfLine) + text(TeamText::BeforeClashingName) + "[" +
           (clashing ? clashing->Name : "") + "]" + text(TeamText::AfterClashingName);
}

}  // namespace

// The order matters: sorting is reset before cards are first listed, and refreshCardArray needs
// the strip that buildStrip creates.
void TeamEditor::buildEditor() {
    game().ResetAllSort();
    buildSlots();
    buildTeamButton();
    buildStrip({.emptyText = text(TeamText::NoSpareCards)});
    refreshCardArray();
    BeginnersGuide::advance(GuideStep::UpgradeOpenTeam, GuideStep::UpgradeJoinTeam);
}

void TeamEditor::buildSlots() {
    leaderFrame_ = add(Sprite::create(kLeaderFrame),
                       {.at = inDesignArea(kLeaderAt), .scale = kLeaderFrameScale, .tag = kLeaderFrameTag});
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto frame = Sprite::create(kSlotFrame);
        const Size pitch{frame->width() + kSlotGap.width, frame->height() + kSlotGap.height};
        add(frame, {.at = gridPlace(kFirstSlotAt, pitch, slot)});
    }
}

void TeamEditor::buildTeamButton() {
    add(Menu::create())
        ->add(makeSinkingButton(kTeamButton, {this, &TeamEditor::onBtnTeamSelect}),
              {.at = inDesignArea(kTeamButtonAt)});
    teamLabel_ = add(Label::create(teamName(game().curTeam), kTeamLabelSize), {.at = inDesignArea(kTeamLabelAt)});
    teamArrow_ = add(Sprite::create(kChooserClosed), {.at = inDesignArea(kTeamButtonAt), .z = 1});
}

void TeamEditor::refreshCardArray() {
    const CardList team = teamCards();
    // The old array keeps its cards alive while those that left are put away. This has to come
    // before initCardArray: the strip may take up the same nodes, and a later putAway would pull
    // them out of their cells.
    const CardArray shownBefore = std::exchange(field_, CardArray(team.begin(), team.end()));
    for (card* shown : shownBefore) {
        if (!containsCard(field_, shown))
            putAway(*shown);
    }
    initCardArray();
}

void TeamEditor::refreshTeam(int newTeam) {
    refreshCardArray();
    teamLabel_->setText(teamName(newTeam));
}

void TeamEditor::initCardArray() {
    showField();
    strip().setStacks(stackCopies(filteredAndSorted(collectSpareCards()), KeptCopy::Last));
}

void TeamEditor::showField() {
    // Counts places for ordinary members, so the leader leaves no gap wherever it stands in
    // field_.
    int slot = 0;
    for (card* member : field_) {
        if (member->isLeader()) {
            ownPlayer()->leaderCardId = member->getCardID();
            showInArea(*member, inDesignArea(kLeaderAt), kLeaderScale, kCardZ);
        } else {
            showInArea(*member, gridPlace(kFirstCardAt, kCardPitch, slot++), kCardScale, kCardZ);
        }
    }
}

void TeamEditor::onBtnTeamSelect() {
    const auto chooser = UICardManageTeamSelect::create();
    chooser->initWithTeamSelect();
    chooser->onClosed = {this, [this] { teamArrow_->setPicture(kChooserClosed); }};
    runningScene().addChild(chooser, ZOrder::Dialog, Tag::TeamChoice);
    teamArrow_->setPicture(kChooserOpen);
}

bool TeamEditor::ccTouchBegan(const Touch& touch) {
    if (!CardStripPage::ccTouchBegan(touch))
        return false;
    // Set after the base has accepted the touch, so a refused second finger cannot disturb the
    // first one's swipe.
    swipePossible_ = game().teamCount > 1 && leaderFrame_->containsWorldPoint(touch.location);
    return true;
}

void TeamEditor::ccTouchMoved(const Touch& touch) {
    const float travel = touch.location.x - touch.startLocation.x;
    if (swipePossible_ && std::abs(travel) > kSwipeDistance) {
        // Cleared at once, so one stroke changes the team once however far it goes.
        swipePossible_ = false;
        const int teams = game().teamCount;
        // Right goes back and left goes on, round the ends: with 4 teams, a right swipe on team 0
        // gives (0 + 3) % 4 = 3, and a left swipe on team 3 gives 0. Adding teams - 1 avoids a
        // negative remainder.
        game().curTeam = (game().curTeam + (travel > 0 ? teams - 1 : 1)) % teams;
        refreshTeam(game().curTeam);
    }
    CardStripPage::ccTouchMoved(touch);
}

CardList TeamEditor::areaCards() const {
    return {field_.begin(), field_.end()};
}

bool TeamEditor::allowsCardDetail() const {
    return std::ranges::count(kDragSteps, game().guideIndex) == 0;
}

// The leader cannot be dragged out; addLeader replaces it when another one joins. Other cards are
// hidden while the ghost moves, and onLeftInArea shows them again.
bool TeamEditor::liftFromArea(card& lifted) {
    if (lifted.isLeader())
        return false;
    lifted.setVisible(false);
    return true;
}

void TeamEditor::onLeftInArea(card& dropped) {
    dropped.setVisible(true);
}

void TeamEditor::onDroppedOnStrip(card& dropped) {
    advanceGuideOnLeave();
    doCardMoveBattleFieldSrc2UserActive(dropped);
}

void TeamEditor::onDroppedOnArea(card& dropped, Point at) {
    advanceGuideOnJoin();
    // Searches from the back, so where faces overlap the later card is taken. The target matters
    // for a full team alone.
    const auto target = std::find_if(field_.rbegin(), field_.rend(), [at](const card* member) {
        return member->faceSprite->containsWorldPoint(at);
    });
    if (doCardMoveUserActive2BattleFieldSrc(dropped, target == field_.rend() ? nullptr : target->get()))
        initCardArray();
}

card* TeamEditor::leader() const {
    const auto found = std::ranges::find_if(field_, &card::isLeader);
    return found == field_.end() ? nullptr : found->get();
}

bool TeamEditor::isFull() const {
    return std::ranges::count(field_, false, &card::isLeader) >= kSlots;
}

// Gives the id of the member with the same number, or 0 for no clash. A number of 0 never clashes,
// so cards carrying it may stand together.
int TeamEditor::IsHaveSameUniqueCard(int unique) const {
    const auto found = std::ranges::find(field_, unique, &card::getUnique);
    return unique == 0 || found == field_.end() ? 0 : (*found)->getCardID();
}

// field_ is not edited here: refreshCardArray takes the new team from teamCards, so leaveTeam has
// to run first.
void TeamEditor::doCardMoveBattleFieldSrc2UserActive(card& leaving) {
    leaveTeam(leaving);
    bringCopiesForward(leaving);
    refreshCardArray();
}

// Tells whether field_ has changed and needs a redraw. A leader needs no free slot, so a full team
// does not stop it.
bool TeamEditor::doCardMoveUserActive2BattleFieldSrc(card& joining, card* target) {
    if (!joining.isLeader())
        return isFull() ? swapIntoFullTeam(joining, target) : addUnlessUnique(joining);
    addLeader(joining);
    return true;
}

void TeamEditor::addLeader(card& joining) {
    // Looked up before the new card enters field_: in a team without a leader, a later search
    // would find the joining card and throw it out again.
    card* replaced = leader();
    field_.emplace_back(&joining);
    joinTeam(joining);
    if (!replaced)
        return;
    leaveTeam(*replaced);
    eraseCard(field_, replaced);
    putAway(*replaced);
    bringCopiesForward(joining);
}

bool TeamEditor::swapIntoFullTeam(card& joining, card* target) {
    if (!target || target->isLeader()) {
        showNotice(text(TeamText::Full), ZOrder::Dialog);
        return false;
    }
    // The index is taken while the target is still listed. The newcomer is appended and then
    // swapped into it: with 11 cards and the target at 4, it lands at 10 first and then at 4, so
    // it appears in the slot of the card it replaces.
    const auto place = std::ranges::find(field_, target, &Ref<card>::get) - field_.begin();
    exchange(joining, *target);
    eraseCard(field_, target);
    field_.emplace_back(&joining);
    std::swap(field_.begin()[place], field_.back());
    putAway(*target);
    return true;
}

bool TeamEditor::addUnlessUnique(card& joining) {
    if (const int clashingId = IsHaveSameUniqueCard(joining.getUnique())) {
        showMessageBox({.title = text(Text::NoticeTitle), .text = clashText(joining, clashingId)}, ZOrder::Dialog);
        return false;
    }
    // Appended, so showField gives it the next free slot.
    field_.emplace_back(&joining);
    joinTeam(joining);
    return true;
}

}  // namespace kvor
