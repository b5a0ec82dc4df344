/*
 * Builds a lobby page with a three-by-three grid of picture buttons and a column of side buttons,
 * and turns each tap into a server request, a new layer or a platform call. Buttons carry their
 * enum value as their tag, so OnBtnCallBack only casts the tag and hands it to press. The account
 * caption and the mail badge change after the build, through pointers that buildGrid and
 * SetNewMailNumDisplay fill in. SetLayerVisible hides the page's children while a screen lies over
 * them and refreshes both when they return.
 */
#include "home/other/UIother.h"

#include "collection/handbook/ArmyGuide.h"
#include "collection/market/UIGift.h"
#include "core/BuildSettings.h"
#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/platform/AndroidSDK.h"
#include "core/platform/WendaroSDK.h"
#include "core/widgets/GraySprite.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/LobbyTexts.h"
#include "home/bars/menuControll.h"
#include "home/other/PageFrame.h"
#include "home/other/UISetting.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kTitleText = 30202;
constexpr int kCaptionTexts = 13001;  ///< Plus the button's tag.
constexpr int kGiftCodeText = 20122;
constexpr int kBoundAccountText = 20101;
constexpr int kForumText = 31169;
constexpr int kNoUserCentreText = 31121;

constexpr int kPlatformWithoutSupport = 2005;
constexpr int kPlatformWithForum = 2009;
constexpr int kPlatformWithSilentCentre = 2011;
constexpr int kPlatformWithoutCentre = 2017;

constexpr int kGridSide = 3;
constexpr Point kFirstCell{250, 500};
constexpr Point kCellStep{200, -150};
constexpr Point kBadgeOffset{-35, 30};
constexpr ButtonArt kSupportButton{"ui_kefu1.png", "ui_kefu2.png"};

// Picks the account button's first caption by platform: 2009 gives text 31169, 2017 gives 31121,
// and other numbers give the user centre text. SetLayerVisible may replace it later with the
// bound-account text.
int accountText() {
    switch (AndroidSDK::GetPlatformNum()) {
        case kPlatformWithForum: return kForumText;
        case kPlatformWithoutCentre: return kNoUserCentreText;
        default: return static_cast<int>(LobbyText::UserCentre);
    }
}

// Platform 2009 opens the forum page instead of the platform's centre. On 2011 and 2017 a tap has
// no effect, though 2011 keeps the ordinary caption.
void openUserCentre() {
    const int platform = AndroidSDK::GetPlatformNum();
    if (platform == kPlatformWithForum)
        AndroidSDK::OpenURL(std::string(build::forumUrl()));
    else if (platform != kPlatformWithSilentCentre && platform != kPlatformWithoutCentre)
        WendaroSDK::EnterPlatform();
}

/// The reply opens what was asked for.
void ask(void (Service::*request)()) {
    // The window goes up before the request is sent, so it is already in place whenever the reply
    // comes.
    UIWaitingWindow::CreateWaitingWindow();
    (service().*request)();
}

}  // namespace

Ref<UIother> UIother::create() {
    return makeInitialised<UIother>();
}

bool UIother::init() {
    // Paired with RemoveResources in onExit, and done before the build steps create their sprites.
    GlobalData::LoadResources(eResources::Other);
    buildFrame();
    otherMenu_ = add(Menu::create());
    buildGrid();
    // Has to follow buildGrid, since accountCaption_ is null until the account button exists.
    ChangeBindBtn(accountText());
    buildSideButtons();
    return true;
}

void UIother::buildFrame() {
    addPageFrame(*this, 0);
    const Point titlePosition = winSize().at(0.05f, 0.6f) + Point{game().edgeOffset, 0};
    add(Sprite::create("1c010.png"), {.at = titlePosition})->setRotation(90);
    add(Label::create(multilineText(kTitleText), 40, {{40, 240}, Align::Centre, VerticalAlign::Centre}),
        {.at = titlePosition});
}

// Tags run from 1 to 9, row by row. Cell 5 becomes tag 6, Account, in row 1 and column 2, so it
// sits at x 250 + 400 plus the edge offset and y 500 - 150 = 350.
void UIother::buildGrid() {
    for (int cell = 0; cell < kGridSide * kGridSide; ++cell) {
        const int tag = cell + 1;
        const auto kind = static_cast<Button>(tag);
        const int row = cell / kGridSide;
        const int column = cell % kGridSide;
        const Point offset{game().edgeOffset + kCellStep.x * static_cast<float>(column),
                           kCellStep.y * static_cast<float>(row)};
        const std::string picture = format("6a002_%d.png", tag);
        MenuItem* button = otherMenu_->add(makeSinkingButton(picture, {this, &UIother::OnBtnCallBack}),
                                           {.at = kFirstCell + offset, .tag = tag});
        button->setDisabledImage(GraySprite::create(picture));
        // Caption ids follow the tag, so News with tag 2 reads text 13003. The gift code button
        // has an id outside that run.
        Label* caption =
            addCaption(*button, {text(kind == Button::GiftCode ? kGiftCodeText : kCaptionTexts + tag)});
        caption->setPosition(button->contentSize().at(0.5f, 0.2f));

        // These two stay grey and disabled, and press has no action for them either.
        if (kind == Button::Friends || kind == Button::Alliance) {
            button->setEnabled(false);
            caption->setColor(Colors::Grey);
        } else if (kind == Button::Account) {
            accountCaption_ = caption;
        } else if (kind == Button::GiftCode) {
            // Hiding leaves a gap in the grid and moves no other button. SetLayerVisible touches
            // only the page's direct children, so showing the menu again does not bring this
            // button back.
            button->setVisible(game().giftOpen);
        }
    }
}

void UIother::buildSideButtons() {
    const MenuCallback onButton{this, &UIother::OnBtnCallBack};
    int index = 0;
    // Close takes the next free slot: slot 1 below a support button, or slot 0 on platform 2005,
    // which has none.
    if (AndroidSDK::PlatformNum != kPlatformWithoutSupport)
        otherMenu_->add(makeButton(kSupportButton, onButton),
                        {.at = sideButtonPosition(index++), .tag = Button::Support});
    otherMenu_->add(makeButton(kPageBackButton, onButton), {.at = sideButtonPosition(index), .tag = Button::Close});
}

void UIother::OnBtnCallBack(MenuItem* sender) {
    press(static_cast<Button>(sender->tag()));
}

void UIother::press(Button button) {
    switch (button) {
        case Button::News: ask(&Service::announcement); break;
        case Button::Mail: ask(&Service::mailList); break;
        case Button::Handbook: openHandbook(); break;
        case Button::Account: openUserCentre(); break;
        case Button::Ranking: ask(&Service::rank); break;
        case Button::Settings: runningScene().addChild(UISetting::create(), ZOrder::Dialog); break;
        case Button::GiftCode: showScreen(UIGift::create(), {.z = ZOrder::Dialog}); break;
        case Button::Support: ask(&Service::getServiceInfo); break;
        case Button::Close:
            // Without a menu bar among the screens the tap does nothing.
            if (auto* bar = findScreen<menuControll>())
                bar->menuHomePageCallBack();
            break;
        case Button::Friends:
        case Button::Alliance: break;
    }
}

void UIother::openHandbook() {
    // Until the collected card ids are loaded the tap only asks for them, and the page stays
    // visible.
    if (!game().collectedCardIdsLoaded) {
        ask(&Service::cardHandBook);
        return;
    }
    // Hiding comes first because it covers all present children; a guide added earlier would be
    // hidden with them.
    SetLayerVisible(false);
    add(ArmyGuide::create());
}

void UIother::SetLayerVisible(bool visible) {
    for (Node* child : children())
        child->setVisible(visible);
    if (!visible)
        return;
    // Counts the new mails afresh, because the list may have changed while the page was covered.
    // Three new mails give a badge that reads 3, none removes it.
    SetNewMailNumDisplay(static_cast<int>(std::ranges::count(game().mailList, true, &TMailList::isNew)));
    if (game().accountBound)
        ChangeBindBtn(kBoundAccountText);
}

// Creates the badge on the first count above zero and only rewrites its number after that. The
// references are weak, so a removed badge leaves them empty and a later count builds a new one.
void UIother::SetNewMailNumDisplay(int count) {
    if (count == 0) {
        if (mailBadge_)
            mailBadge_->removeFromParent();
        return;
    }
    if (!mailBadge_) {
        const Point position = otherMenu_->childByTag(Button::Mail)->position() + kBadgeOffset;
        mailBadge_ = add(Sprite::create("1a007_1.png"), {.at = position});
        // A count can arrive while another screen covers the page. The new badge copies the menu's
        // visibility so that it does not show through on its own.
        mailBadge_->setVisible(otherMenu_->isVisible());
        mailBadgeLabel_ = addCaption(*mailBadge_, {.text = "", .fontSize = 26, .offset = {0, 1}});
    }
    mailBadgeLabel_->setText(std::to_string(count));
}

void UIother::ChangeBindBtn(Ordinal textId) {
    accountCaption_->setText(text(textId));
}

void UIother::disableBindEntry() {
    otherMenu_->childByTag<MenuItem>(Button::Account)->setEnabled(false);
    accountCaption_->setColor(Colors::Grey);
}

void UIother::onExit() {
    GlobalData::RemoveResources(eResources::Other);
    game().returnPage = eUIController::Home;
    Layer::onExit();
}

}  // namespace kvor
