/*
 * Lets a new player pick one of two leader cards and a name, then sends the registration. init
 * builds the page, preselects a leader and fills in a random name. Touches change the choice or
 * open the name field, while the two buttons roll another name or submit. Submitting reads the
 * name and the choice as they stand at that moment and stores nothing unless the name passes the
 * checks. A static step then signs in with the account kept in game().
 */
#include "entry/SelectLeader.h"

#include "cards/card.h"
#include "core/GlobalData.h"
#include "core/platform/SDKDelegate.h"
#include "core/text/SensitiveWords.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/widgets/TextField.h"
#include "entry/FunnelStep.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kNamePlaceholderText = 20072;
constexpr int kTitleText = 20073;
constexpr int kNextText = 20074;
constexpr int kEmptyNameText = 31051;
constexpr int kIllegalNameText = 31052;

constexpr auto kBackground = "register.png";
constexpr auto kTitlePlate = "1c010.png";
constexpr auto kNameBox = "1a022.png";
constexpr auto kSelectionFrame = "1a021.png";
constexpr ButtonArt kRandomButton{"roll_1.png", "roll_2.png"};
constexpr ButtonArt kNextButton{"1c009_1.png", "1c009_2.png"};

constexpr Size kNameBoxSize{288, 52};
constexpr float kNameBoxY = 100;
constexpr Point kLeftCardAt{300, 340};
constexpr float kCardScale = 0.9f;
constexpr float kSelectionFrameScale = 0.955f;

// Counted in GBK bytes, where a Chinese character takes two and an ASCII letter one: six Chinese
// characters or twelve letters fit.
constexpr std::size_t kLongestNameInGbk = 12;
constexpr int kSurname = 1;
constexpr int kGivenName = 2;

struct Leader {
    int cardId;
    int leaderId;  ///< As the server knows it.
    int sex;       ///< Of the random given name.
};

/// From left to right.
constexpr std::array kLeaders{Leader{10001, 1, 2}, Leader{10002, 2, 1}};
// An index into kLeaders, not a leader id: 1 stands for card 10002.
constexpr std::size_t kPreselected = 1;

bool onTextFieldInsertText(const TextField& field, std::string_view typed) {
    // Tests the text as it would be after the insertion. With 10 bytes present, two more Chinese
    // characters make 14 and are refused together. An empty conversion result is refused as well.
    const std::string gbk = GlobalData::UTF8ToGBK(field.text() + std::string(typed));
    return !gbk.empty() && gbk.size() <= kLongestNameInGbk;
}

}  // namespace

Ref<SelectLeader> SelectLeader::create() {
    return makeInitialised<SelectLeader>();
}

bool SelectLeader::init() {
    report(FunnelStep::LeaderChoiceOpened);
    GlobalData::LoadResources(eResources::LeaderChoice);
    // The order matters: randomMenuCallback writes to nameField_, which buildControls creates, and
    // reads chosen_, which initLeader sets.
    buildTitle();
    buildControls();
    initLeader();
    randomMenuCallback();
    listenToTouches(TouchPriority::Page, Swallow::Yes);
    return true;
}

void SelectLeader::onExit() {
    GlobalData::RemoveResources(eResources::LeaderChoice);
    Layer::onExit();
}

void SelectLeader::buildTitle() {
    add(Sprite::create(kBackground), {.at = winSize().centre(), .z = -1});
    Sprite* plate = add(Sprite::create(kTitlePlate), {.at = winSize().at(0.5f, 1) - Point{0, 50}});
    addCaption(*plate, {text(kTitleText), 35});
}

void SelectLeader::buildControls() {
    const Node* box = add(NineSlice::create(kNameBox, {}, kNameBoxSize), {.at = {winSize().width / 2, kNameBoxY}});
    nameField_ =
        add(TextField::create(text(kNamePlaceholderText), 30, kNameBoxSize), {.at = box->position(), .z = 1});
    nameField_->setInsertionFilter(onTextFieldInsertText);

    Menu* menu = add(Menu::create());
    menu->add(makeButton(kRandomButton, {this, &SelectLeader::randomMenuCallback}),
              {.at = {box->boundingBox().maxX() + 30, kNameBoxY}});
    menu->add(makeButton(kNextButton, {text(kNextText), 35}, {this, &SelectLeader::nextStepCallback}),
              {.at = {winSize().width - 20, 60}, .anchor = Anchor::Right});
}

void SelectLeader::initLeader() {
    // The two cards mirror each other. With an edge offset of 0 and a width of 960 they stand at
    // 300 and 660.
    const float inset = game().edgeOffset + kLeftCardAt.x;
    for (std::size_t index = 0; index < kLeaders.size(); ++index) {
        card* leader = add(card::create(kLeaders[index].cardId, game().userName));
        leader->setCardVisible(true);
        leader->setScale(kCardScale);
        faces_[index] = leader->faceSprite;
        faces_[index]->setPosition({index == 0 ? inset : winSize().width - inset, kLeftCardAt.y});
    }
    selectionFrame_ =
        add(NineSlice::create(kSelectionFrame, {}, faces_.front()->contentSize() * kSelectionFrameScale), {.z = 2});
    // Comes last because choose needs both the faces and the selection frame.
    choose(kPreselected);
}

void SelectLeader::choose(std::size_t leader) {
    // The name in the field stays as it is; the new choice matters for the next roll.
    chosen_ = leader;
    selectionFrame_->setPosition(faces_[leader]->position());
}

void SelectLeader::randomMenuCallback() {
    const NameTable& names = game().nameTable;
    // The surname is drawn for any sex, the given name for the sex listed with the chosen leader.
    nameField_->setText(names.getName(kSurname, NameTable::kAnySex) +
                        names.getName(kGivenName, kLeaders[chosen_].sex));
}

bool SelectLeader::ccTouchBegan(const Touch& touch) {
    // A touch on the page first ends any typing; if it is released on the name field, ccTouchEnded
    // opens the keyboard again.
    nameField_->closeKeyboard();
    for (std::size_t index = 0; index < faces_.size(); ++index) {
        if (faces_[index]->containsWorldPoint(touch.location))
            choose(index);
    }
    return true;
}

void SelectLeader::ccTouchEnded(const Touch& touch) {
    if (nameField_->containsWorldPoint(touch.location)) {
        // The old name is cleared, so the player types a new one instead of editing the rolled
        // one. Where the touch began does not matter.
        nameField_->setText("");
        nameField_->openKeyboard();
    }
}

void SelectLeader::nextStepCallback() {
    nameField_->closeKeyboard();
    const std::string& name = nameField_->text();
    // The empty case is tested first, so the word check sees only real names and the notice can
    // tell the two cases apart.
    if (name.empty() || !SensitiveWords::GetInstence()->IsNameLegal(name)) {
        showNotice(text(name.empty() ? kEmptyNameText : kIllegalNameText));
        return;
    }

    // The account has to be in game() before regist reads it; UUIDRegisterSuccess later signs in
    // with the same stored values.
    if (SDKDelegate* sdk = SDKDelegate::getInstance(); sdk->external)
        game().accountName = game().accountPassword = sdk->getUserID();
    service().regist(game().accountName, game().accountPassword, game().deviceId, name, kLeaders[chosen_].leaderId);
    UIWaitingWindow::CreateWaitingWindow(true);
    report(FunnelStep::RegistrationSent);
}

void SelectLeader::UUIDRegisterSuccess() {
    {
        // The inner block releases the mutex before sign is called, so the lock covers just the
        // flag.
        const std::lock_guard lock(Service::sessionMutex);
        game().isLoggedIn = false;
    }
    service().sign(game().accountName, game().accountPassword, 0);
}

}  // namespace kvor
