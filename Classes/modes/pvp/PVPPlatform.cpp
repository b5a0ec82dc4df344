/*
 * Lists opponents as portraits and starts either a server match or a local battle against a robot.
 * The constructor builds the frame, then the menus and buttons, and requests the first page;
 * `createEnermy` then puts a robot in front and draws `pvpUsers`. A portrait's tag is its index in
 * that shared list, which can be emptied or replaced while portraits or a box are still on screen,
 * so the handlers check the index before using it. Waiting for a match changes how the lobby
 * closes: it then asks first and tells the server.
 */
#include "modes/pvp/PVPPlatform.h"

#include "battle/hud/UIFightDisplay.h"
#include "cards/card.h"
#include "core/GlobalData.h"
#include "core/Random.h"
#include "core/SceneOrder.h"
#include "core/player/UserInfo.h"
#include "core/player/userManager.h"
#include "core/text/Text.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CMessageBox.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kDescriptionText = 20277;
constexpr int kMatchText = 20278;
constexpr int kWaitingText = 20279;
constexpr int kRobotName = 20281;
constexpr int kLeaveWhileWaitingText = 20282;
constexpr int kGoText = 20283;
constexpr int kOwnEntryText = 20292;
constexpr int kRefreshText = 20409;
constexpr int kChallengeText = 30019;

/// "LorR" of the first page and of every later one.
constexpr int kFirstPage = 0;
constexpr int kLaterPage = 1;

constexpr int kDimmerOpacity = 200;
constexpr auto kFramePicture = "gg_bg0.png";
constexpr Rect kFrameCentre{161, 109, 25, 10};
constexpr Size kFrameSize{825, 440};
constexpr float kFrameHeight = 0.55f;
constexpr int kFrameTag = 0;
constexpr auto kInnerPicture = "gg_bg3.png";
constexpr Rect kInnerCentre{51, 6, 255, 7};
constexpr float kInnerMargin = 16;
constexpr float kInnerHeight = 260;
constexpr Point kInnerShift{-7, 47};
constexpr auto kTitleBar = "gg_tbg.png";
constexpr float kTitleBarDrop = 15;
constexpr auto kTitle = "yqqc.png";
constexpr Point kTitleRise{0, 10};
constexpr Size kCloseTouchExtra{50, 50};
constexpr Point kCloseShift{17, 23};

constexpr float kDescriptionX = 115;
constexpr float kDescriptionY = 190;
constexpr float kDescriptionWidth = 400;
constexpr float kDescriptionSize = 20;
constexpr Point kMatchButtonShift{487, 30};
constexpr Point kRefreshButtonShift{647, 30};
constexpr float kCaptionSize = 28;
constexpr float kWaitingSize = 36;
constexpr Color kWaitingColour{0, 255, 0};
constexpr float kWaitingInterval = 0.5f;
constexpr int kMostDots = 4;
constexpr int kMenuZ = 5;

constexpr float kFirstPortraitX = 191;
constexpr float kPortraitPitch = 187;
constexpr float kPortraitY = 419;
constexpr float kPortraitScale = 0.55f;
constexpr float kPressedScale = 0.95f;
constexpr Point kPressedShift{4.5f, 5.5f};
constexpr float kNameSize = 36;
constexpr float kNameDrop = 197;
constexpr int kNameZ = 10;
/// For an opponent whose portrait card this client does not know.
constexpr auto kUnknownPortrait = "pvp_unknown.png";

/// Drives the dots of the waiting label, for as long as the game runs.
int waitingDots = 0;

std::string portraitOf(int cardId) {
    const xmlCard* record = game().cardTable.find(cardId);
    return record ? "artresource/2/" + record->Image + ".png" : kUnknownPortrait;
}

// Scans for the first record with this commander and returns a pointer into the table, or null
// when there is none.
const XmlTeaching* teachingRecord(int commander) {
    for (const XmlTeaching& record : game().teachingTable.records()) {
        if (record.Commander == commander)
            return &record;
    }
    return nullptr;
}

bool isRobot(const TPvpUsers& entry) {
    return entry.userId == TPvpUsers::kRobotId;
}

/// A platform challenge against the computer, which the server only hears of as leaving the list.
void challengeRobot(const XmlTeaching& record) {
    // `Card` is a comma-separated list of ids. The commander is not taken from it but appended as
    // the last entry.
    std::vector<std::string> cards = GlobalData::splite(record.Card, ",");
    cards.push_back(std::to_string(record.Commander));
    // The side has to be set before the next line initialises a player for it.
    he = kComputerSide;
    userManager::getSingle()->init(he);
    ownPlayer()->PrepareToPK(TPvpUsers::kRobotId, cards);
    game().battleKind = BattleKind::PlatformChallenge;
    // The displayed name is that of the computer's deck leader, not the robot's name from the
    // list. Without a leader or a display the name is left alone.
    const card* leader = findPlayer(he)->deckZone.leader();
    if (auto* hud = findScreen<UIFightDisplay>(); hud && leader)
        hud->setHeName(leader->getCardName());
    service().PVPQuit();
}

}  // namespace

Ref<PVPPlatform> PVPPlatform::create() {
    return make<PVPPlatform>();
}

PVPPlatform::PVPPlatform() : ModalLayer(TouchPriority::Menu) {
    dim(kDimmerOpacity);
    GlobalData::LoadResources(eResources::PvpList);
    // The order matters: `buildButtons` places the close button by `frame_` and adds to
    // `fixedMenu_`, so both must exist by then.
    buildFrame();
    fixedMenu_ = addMenu(*this, {.z = kMenuZ}, Forward::OnRelease);
    // Portraits have a menu of their own, so that `createEnermy` can clear them without losing the
    // fixed buttons.
    portraitMenu_ = addMenu(*this, {.z = kMenuZ}, Forward::OnRelease);
    buildButtons();
    service().pvpGetUsers(kFirstPage, kFirstPage, kFirstPage);
}

void PVPPlatform::buildFrame() {
    const Size window = winSize();
    frame_ = add(NineSlice::create(kFramePicture, kFrameCentre, kFrameSize),
                 {.at = window.at(0.5f, kFrameHeight), .tag = kFrameTag});
    add(NineSlice::create(kInnerPicture, kInnerCentre, {kFrameSize.width - kInnerMargin, kInnerHeight}),
        {.at = frame_->position() + kInnerShift});
    Sprite* bar = add(Sprite::create(kTitleBar),
                      {.at = frame_->position() + Point{0, kFrameSize.height / 2 - kTitleBarDrop}});
    add(Sprite::create(kTitle), {.at = bar->position() + kTitleRise});

    const std::string description = multilineText(kDescriptionText);
    add(Label::create(description, kDescriptionSize, {.size = {kDescriptionWidth, 0}, .align = Align::Left}),
        {.at = {game().edgeOffset + kDescriptionX, kDescriptionY}, .anchor = Anchor::BottomLeft});
}

void PVPPlatform::buildButtons() {
    // The same corner where `buildFrame` puts the description; the two buttons are offset from it.
    // The match button lands at x = edge offset + 115 + 487 = edge offset + 602 and y = 190 + 30 =
    // 220.
    const Point description{game().edgeOffset + kDescriptionX, kDescriptionY};
    const auto close = makePaddedButton(kCloseButton, kCloseTouchExtra, {this, &PVPPlatform::OnClose});
    const Size closeSize = close->contentSize();
    // Half the frame less half the button puts the button flush inside the upper right corner; the
    // shift then moves it slightly outwards.
    fixedMenu_->add(close,
                    {.at = frame_->position() + Point{kFrameSize.width / 2 - closeSize.width / 2 + kCloseShift.x,
                                                      kFrameSize.height / 2 - closeSize.height / 2 + kCloseShift.y},
                     .z = kMenuZ});

    matchButton_ = fixedMenu_->add(
        makeButton(kSecondaryButton, {text(kMatchText), kCaptionSize}, {this, &PVPPlatform::OnGoSex}),
        {.at = description + kMatchButtonShift});
    // Anchored at its left end, so that the text stays still while the dots grow to the right.
    waitingLabel_ = add(Label::create(text(kWaitingText), kWaitingSize, {.align = Align::Left}),
                        {.at = matchButton_->position() - Point{matchButton_->width() / 2, 0},
                         .anchor = Anchor::Left,
                         .color = kWaitingColour,
                         .z = kMenuZ});
    // Takes the place of the match button once `OnGoSex` runs.
    waitingLabel_->setVisible(false);

    fixedMenu_->add(makeButton(kPrimaryButton, {text(kRefreshText), kCaptionSize}, {this, &PVPPlatform::OnRefresh}),
                    {.at = description + kRefreshButtonShift, .tag = kFrameTag});
}

void PVPPlatform::onEnter() {
    ModalLayer::onEnter();
    bounceIn(*this);
}

void PVPPlatform::onExit() {
    // Another lobby may hold the key by now, and its registration must stay.
    if (findScreen(kScreenKey) == this)
        unregisterScreen(kScreenKey);
    game().pvpUsers.clear();
    // A box about an entry of the list goes with it, when a match takes the player away.
    if (CMessageBox* box = openBox_.get())
        box->close();
    unscheduleAll();
    ModalLayer::onExit();
}

void PVPPlatform::createEnermy(int begin, int end) {
    // `OnGoSex` and `OnRefresh` send this range with their next request.
    listBegin_ = begin;
    listEnd_ = end;
    portraitMenu_->removeAllChildren();
    // The robot has to be in place before the portraits are drawn, because inserting it moves
    // entries and the portrait tags are indices.
    createRobot();
    for (int index = 0; index < std::ssize(game().pvpUsers); ++index)
        addPortrait(index);
}

void PVPPlatform::createRobot() {
    std::vector<TPvpUsers>& users = game().pvpUsers;
    // A reply without a list keeps the former one, whose robot is still in front.
    if (std::ranges::any_of(users, isRobot))
        return;
    // With an empty teaching table the list is shown without a robot.
    const XmlTeaching* record = randomElement(game().teachingTable.records());
    if (!record)
        return;
    // The robot trades places with the first entry, which moves to the end: A, B becomes A, B,
    // robot and then robot, B, A. In an empty list the robot is both first and last, and the swap
    // changes nothing.
    users.push_back({.userId = TPvpUsers::kRobotId, .cardId = record->Commander, .name = text(kRobotName)});
    std::swap(users.front(), users.back());
}

void PVPPlatform::addPortrait(int index) {
    const TPvpUsers& entry = game().pvpUsers.at(index);
    const std::string picture = portraitOf(entry.cardId);
    auto pressed = Sprite::create(picture);
    pressed->setScale(kPressedScale);
    // The smaller picture is placed by its lower left corner, so the shift is needed to bring it
    // back towards the middle of the portrait.
    pressed->setAnchor({});
    pressed->setPosition(kPressedShift);
    const auto portrait = MenuItem::create(Sprite::create(picture), pressed, {this, &PVPPlatform::OnSelected});
    // Index 2 stands at 191 + 2 * 187 = 565 plus the edge offset. The tag is how `OnSelected`
    // finds the entry again.
    portraitMenu_->add(portrait, {.at = {kFirstPortraitX + kPortraitPitch * index + game().edgeOffset, kPortraitY},
                                  .scale = kPortraitScale,
                                  .tag = index});
    // The label is a child of the portrait and shrinks with it: size 36 at scale 0.55 appears as
    // about 20. This is why its offsets are in the portrait's unscaled units.
    const Size size = portrait->contentSize();
    portrait->add(Label::create(entry.name, kNameSize),
                  {.at = {size.width / 2, size.height / 2 - kNameDrop}, .z = kNameZ});
}

void PVPPlatform::OnSelected(MenuItem* portrait) {
    const int index = portrait->tag();
    const std::vector<TPvpUsers>& users = game().pvpUsers;
    // After `OnRefresh` the list is empty while the old portraits remain until the reply, so a tap
    // may refer to an entry that is gone.
    if (index < 0 || index >= std::ssize(users))
        return;
    const TPvpUsers& entry = users[index];
    // The server's list can include the player, who gets a notice instead of a challenge.
    if (entry.userId == ownPlayer()->userId) {
        showBox(
            showMessageBox({.title = text(Text::NoticeTitle), .text = text(kOwnEntryText)}, ZOrder::ServerError));
        return;
    }
    // The confirmation receives only the box's button, so the choice has to be remembered here.
    selectedIndex_ = index;
    showBox(showMessageBox({.title = text(Text::NoticeTitle),
                            .text = format("%s%s?", text(kChallengeText).c_str(), entry.name.c_str()),
                            .buttons = {text(Text::Cancel), text(kGoText)},
                            .onButton = {this, &PVPPlatform::OnSelectedConfirm}},
                           ZOrder::ServerError));
}

void PVPPlatform::OnSelectedConfirm(MenuItem* button) {
    // The first button is Cancel; only the second goes on.
    if (!isButton(button, BoxButton::Second))
        return;
    const std::vector<TPvpUsers>& users = game().pvpUsers;
    const int index = std::exchange(selectedIndex_, 0);
    // The list may have been replaced while the box was open. The battle empties it, so keep a copy.
    if (index >= std::ssize(users))
        return;
    const TPvpUsers entry = users[index];
    // A real opponent is challenged through the server, while the robot's battle is set up on this
    // client. If the robot's teaching record cannot be found, nothing happens.
    if (!isRobot(entry)) {
        service().PVPSelected(entry.userId);
    } else if (const XmlTeaching* record = teachingRecord(entry.cardId)) {
        challengeRobot(*record);
    }
}

void PVPPlatform::OnGoSex() {
    // Stays set for the rest of this lobby's life, which makes `OnClose` ask before leaving.
    waiting_ = true;
    matchButton_->setVisible(false);
    waitingLabel_->setVisible(true);
    schedule(&PVPPlatform::updateWaiting, {.interval = kWaitingInterval});
    service().PVPWant();
    service().pvpGetUsers(listBegin_, listEnd_, kLaterPage);
}

void PVPPlatform::updateWaiting() {
    // The remainder runs through 0, 1, 2 and 3, so the label shows no dots up to three and then
    // starts over, one step every half second.
    waitingLabel_->setText(text(kWaitingText) + std::string(waitingDots++ % kMostDots, '.'));
}

void PVPPlatform::OnRefresh() {
    // Emptying the list also drops the robot, so `createRobot` draws a new one at random when the
    // reply is shown. Otherwise a reply without a list would keep the old entries.
    game().pvpUsers.clear();
    service().pvpGetUsers(listBegin_, listEnd_, kLaterPage);
}

void PVPPlatform::OnClose() {
    // Without a pending wish there is nothing to withdraw, so the lobby closes at once and sends
    // nothing.
    if (!waiting_) {
        close();
        return;
    }
    showBox(showMessageBox({.title = text(Text::NoticeTitle),
                            .text = text(kLeaveWhileWaitingText),
                            .buttons = {text(Text::Cancel), text(kGoText)},
                            .onButton = {this, &PVPPlatform::OnCloseConfirm}},
                           ZOrder::ServerError));
}

void PVPPlatform::OnCloseConfirm(MenuItem* button) {
    if (!isButton(button, BoxButton::Second))
        return;
    close();
    // Withdraws the wish that `OnGoSex` announced with `PVPWant`.
    service().PVPQuit();
}

void PVPPlatform::onBackgroundTapped(const Touch& touch) {
    // A tap outside the frame acts like the close button, including its question while waiting.
    if (!frame_->containsWorldPoint(touch.location))
        OnClose();
}

// Remembers the latest box so that `onExit` can close it. The handle is weak, since the player may
// have closed the box long before.
void PVPPlatform::showBox(CMessageBox* box) {
    openBox_ = box;
}

}  // namespace kvor
