/*
 * Builds the start screen and picks the route by which the player logs in. init reads the device
 * id and the saved account, lays out the nodes, registers for the download notifications and only
 * then starts the background work; the start and user-centre buttons wait for ShowStartButton.
 * EnterGame connects to the chosen game server and passes the login to an external SDK, the
 * account server or WendaroSDK. SetLoginState writes or deletes the saved account and refreshes
 * what the screen shows of it. onExit takes back what init loaded and registered.
 */
#include "entry/start/StartLayer.h"

#include "core/GlobalData.h"
#include "core/LocalRecord.h"
#include "core/platform/AndroidSDK.h"
#include "core/platform/SDKDataManager.h"
#include "core/platform/SDKDelegate.h"
#include "core/platform/WendaroSDK.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/animation/Armature.h"
#include "entry/FunnelStep.h"
#include "entry/SelectLeader.h"
#include "entry/account/UILoginAndroid.h"
#include "entry/account/WendaroServer.h"
#include "entry/start/UIServerList.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kStartText = 20071;
constexpr int kLogOutText = 20081;
constexpr int kUserCentreText = 31136;
constexpr int kNoLoginRouteText = 31139;

constexpr auto kBackground = "dengludonghua";
constexpr auto kBackgroundFile = "artresource/anim/dengludonghua.ExportJson";
constexpr auto kTitlePicture = "LOGO.png";
constexpr ButtonArt kButton{"1a024_1.png", "1a024_2.png", "1a024_1.png"};

constexpr int kVeilOpacity = 75;
constexpr float kStartButtonY = 68;
constexpr float kCornerButtonScale = 0.8f;
constexpr Point kCornerMargin{15, 15};
constexpr float kAccountLabelWidth = 520;
constexpr float kTitleRise = 100;

constexpr float kAnnouncementTextWidth = 480;
constexpr float kAnnouncementBoxWidth = 560;
constexpr float kAnnouncementBoxMargins = 200;
constexpr float kAnnouncementDrop = 50;

constexpr std::array kUserCentrePlatforms{2007, 2011, 2016, 2023};
/// On the others the user-centre button logs out.
constexpr int kPlatformWithOwnUserCentre = 2011;

Placement topRightCorner() {
    return {.at = winSize().at(1, 1) - kCornerMargin, .anchor = Anchor::TopRight, .scale = kCornerButtonScale};
}

void showAnnouncement(const TAnnouncement& announcement) {
    // The text marks its line breaks with "##", replaced before the label is made so that its
    // height counts them.
    const auto label = Label::create(GlobalData::ReplaceString(announcement.text, "##", "\n"), 24,
                                     {{kAnnouncementTextWidth, 0}, Align::Left, VerticalAlign::Centre});
    CMessageBox* box = showMessageBox({.title = announcement.title, .text = ""}, ZOrder::MessageBox);
    Layer* content = box->AddInfo(label);
    // The box is fitted to the finished label: a text 300 high gives a box of 560 by 500.
    box->setBoxSize({kAnnouncementBoxWidth, label->height() + kAnnouncementBoxMargins});
    content->setPositionY(content->position().y - kAnnouncementDrop);
}

void logInAtAccountServer() {
    // The last attempt may have replaced the account's name with its id on the game server.
    game().ReadBinary();
    if (game().hasSavedAccount && game().accountPassword.empty()) {
        // The device had no safe place to keep the password in.
        showAccountDialog(UILoginAndroid::create(), ZOrder::Popup);
        return;
    }
    // Opened only where a request follows at once; the login form above opens the spinner itself
    // when its button is pressed.
    UIWaitingWindow::CreateWaitingWindow(false);
    if (game().hasSavedAccount)
        WendaroServer::GetInstance()->Login(game().accountName, game().accountPassword);
    else
        WendaroServer::GetInstance()->quickStart();
}

}  // namespace

Ref<StartLayer> StartLayer::create() {
    return makeInitialised<StartLayer>();
}

bool StartLayer::init() {
    game().deviceId = AndroidSDK::GetDeviceId();
    // A second source for the id, needed because quickStart builds the account's name from it.
    if (game().deviceId.empty())
        game().deviceId = AndroidSDK::GetAndroidId();
    report(FunnelStep::StartScreenOpened);
    GlobalData::LoadResources(eResources::Start);
    loadArmature(kBackgroundFile);
    game().ReadBinary();

    buildBackground();
    buildButtons();
    buildUserCentreButton();
    buildTitle();

    // Both observers are in place before initThread, so a notification sent early still finds its
    // listener.
    notifications().addObserver(Notification::DownloadGetData, {this, &StartLayer::Notification_Download_GetData});
    notifications().addObserver(Notification::Download, {this, &StartLayer::Notification_Download});
    report(FunnelStep::UpdateStarted);
    initThread();
    scheduleUpdate();
    listenToTouches(TouchPriority::Page, Swallow::No);
    return true;
}

void StartLayer::onExit() {
    // The worker is let go first, then the observers bound to this object, and only then the
    // resources. The base class's onExit runs last.
    worker_ = {};
    notifications().removeAllObservers(this);
    GlobalData::RemoveResources(eResources::Start);
    unloadArmature(kBackgroundFile);
    Layer::onExit();
}

void StartLayer::buildBackground() {
    // The scale follows the width alone: a screen 1.5 times as wide as the design gives 1.5,
    // whatever its height.
    const float scale = winSize().width / kDesignSize.width;
    add(Armature::create(kBackground), {.at = winSize().centre(), .scale = scale, .z = -1})->play();
    add(LayerColor::create(Colors::Black, kVeilOpacity));
}

void StartLayer::buildButtons() {
    Menu* menu = add(Menu::create(), {.z = 1});
    startButton_ = menu->add(makeButton(kButton, {text(kStartText), 28}, {this, &StartLayer::EnterGame}),
                             {.at = {winSize().width / 2, kStartButtonY}});
    startButton_->setVisible(false);
    logOutButton_ =
        menu->add(makeButton(kButton, {text(kLogOutText), 28}, {this, &StartLayer::Logout}), topRightCorner());
    logOutButton_->setVisible(false);

    // The label is still empty, so it is anchored by its right edge, 15 to the left of the log-out
    // button, and grows leftwards when showSavedAccount fills it.
    const Rect button = logOutButton_->boundingBox();
    accountLabel_ =
        add(Label::create("", 30, {.align = Align::Right}),
            {.at = {button.minX() - kCornerMargin.x, button.centre().y}, .anchor = Anchor::Right, .z = 1});
    accountLabel_->setMaxWidth(kAccountLabelWidth);
}

void StartLayer::buildUserCentreButton() {
    // LayerLogo fills PlatformNum before it opens this screen. On other platforms no button is
    // made, which is why ShowStartButton tests the pointer.
    if (std::ranges::count(kUserCentrePlatforms, AndroidSDK::PlatformNum) == 0)
        return;
    const Caption caption{.text = text(kUserCentreText), .fontSize = 22, .offset = {0, 3}};
    Menu* menu = add(Menu::create(), {.z = 1});
    userCentreButton_ =
        menu->add(makeButton(kButton, caption, {this, &StartLayer::loginCallback}), topRightCorner());
    userCentreButton_->setEnabled(false);
}

void StartLayer::buildTitle() {
    Sprite* title =
        add(Sprite::create(kTitlePicture), {.at = winSize().centre() + Point{0, kTitleRise}, .scale = 0.1f});
    title->setOpacity(0);
    // The title overshoots before it settles: its scale goes from 0.1 to 1.1, back to 0.9 and then
    // to 1, with the fade finished by the first peak.
    title->runAction(act::sequence({
        act::together({act::scaleTo(0.3f, 1.1f), act::fadeIn(0.3f)}),
        act::scaleTo(0.1f, 0.9f),
        act::scaleTo(0.1f, 1),
    }));
}

void StartLayer::ShowServerList() {
    add(UIServerList::create(), {.z = 1});
    report(FunnelStep::ServersShown);
    // Only the first announcement is shown, and front() needs a list that is not empty.
    if (!game().announcements.empty())
        showAnnouncement(game().announcements.front());
}

void StartLayer::ShowStartButton() {
    setStartButtonVisible(true);
    showSavedAccount();
    if (userCentreButton_)
        userCentreButton_->setEnabled(true);
}

void StartLayer::setStartButtonVisible(bool visible) {
    // Asking for the button is not enough: with an empty server list it stays hidden, as there is
    // no server to enter.
    startButton_->setVisible(visible && !game().serverList.empty());
}

void StartLayer::showSavedAccount() {
    // Button and label both follow hasSavedAccount, so call this after each change to the saved
    // account.
    logOutButton_->setVisible(game().hasSavedAccount);
    accountLabel_->setText(game().hasSavedAccount ? game().accountName : "");
}

void StartLayer::EnterGame() {
    report(FunnelStep::StartPressed);
    // Remembered before the login is tried, so lastServerName can find this server later even if
    // the login fails.
    settings().lastServerID = game().gameServerId;
    settings().saveData();
    service().connectServer();

    SDKDelegate* sdk = SDKDelegate::getInstance();
    // The first route that fits wins, so an external SDK goes before the account server.
    // WendaroSDK is used only once InitOK is set; with no route left, the box's button restarts
    // the game.
    if (sdk->external)
        sdk->ShowLogin(ESDKLoginState::Store);
    else if (sdk->usesAccountServer())
        logInAtAccountServer();
    else if (SDKDataManager::InitOK)
        WendaroSDK::Login();
    else
        showMessageBox(
            {.title = text(Text::NoticeTitle), .text = text(kNoLoginRouteText), .onButton = &RestartGame},
            ZOrder::MessageBox);
}

void StartLayer::enterGameError() {
    showScreen(SelectLeader::create(), {.z = ZOrder::Page, .tag = Tag::LeaderChoice});
    // Keep this last: it closes the screen that is running this method, so nothing after it should
    // touch the object.
    closeScreen(kScreenKey);
}

void StartLayer::SetLoginState(bool loggedIn) {
    // With the account server in use, its object holds the login that was just accepted, while
    // game() may still hold an older one, so it does the saving. On other routes game() is written
    // as it stands.
    if (!loggedIn) {
        game().deleteSavedAccount();
    } else if (SDKDelegate::getInstance()->usesAccountServer()) {
        WendaroServer::GetInstance()->saveAccount();
    } else {
        game().WriteBinary();
    }
    showSavedAccount();
}

void StartLayer::Logout() {
    SetLoginState(false);
}

void StartLayer::loginCallback() {
    // Of the four platforms with this button, 2011 opens its own centre, while 2007, 2016 and 2023
    // log out.
    if (AndroidSDK::PlatformNum == kPlatformWithOwnUserCentre)
        WendaroSDK::EnterPlatform();
    else
        WendaroSDK::Logout();
}

}  // namespace kvor
