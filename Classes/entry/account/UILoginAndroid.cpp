/*
 * Builds the login form and checks it before anything is sent. The constructor keeps pointers to
 * its two fields, which are read when the login button is pressed; a missing name is reported
 * before a missing password, and the form stays open either way. A complete form goes to the
 * account server object, whose LoginOK closes the dialog.
 */
#include "entry/account/UILoginAndroid.h"

#include "core/text/Text.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/widgets/TextField.h"
#include "entry/account/UIRegistAndroid.h"
#include "entry/account/WendaroServer.h"

namespace kvor {
namespace {

constexpr int kAccountText = 30086;
constexpr int kPasswordText = 30087;
constexpr int kRegisterText = 30088;
constexpr int kLoginText = 30089;
constexpr int kHintText = 30090;
constexpr int kNoAccountText = 30091;
constexpr int kNoPasswordText = 30092;
constexpr int kForgottenText = 30093;
constexpr int kTitleText = 30094;

constexpr Size kHintSize{550, 60};
constexpr float kForgottenWidth = 116;

}  // namespace

Ref<UILoginAndroid> UILoginAndroid::create() {
    return make<UILoginAndroid>();
}

UILoginAndroid::UILoginAndroid() : AccountDialog(TouchPriority::PopupMenu, kFormSize) {
    addFormHeader(kTitleText);
    addLabel(Label::create(text(kHintText), 24, {kHintSize}), {0, 120});
    account_ = addField(kAccountText, {0, 40}, Entry::Plain);
    password_ = addField(kPasswordText, {0, -50}, Entry::Secret);
    addFormButton(kRegisterText, {-100, -140}, &onBtnRegist);
    addFormButton(kLoginText, {100, -140}, {this, &UILoginAndroid::onBtnLogin});
    // The account server offers no way to recover a password, so this leads nowhere.
    addLabel(Label::create(text(kForgottenText), 22), {230, -178})->setMaxWidth(kForgottenWidth);
}

void UILoginAndroid::onBtnLogin() {
    if (account_->text().empty()) {
        showNotice(text(kNoAccountText));
    } else if (password_->text().empty()) {
        showNotice(text(kNoPasswordText));
    } else {
        UIWaitingWindow::CreateWaitingWindow(false);
        // Set before the request because LoginOK reads it when the reply comes: the start screen
        // saves the account only if the login was not a quick one.
        WendaroServer::GetInstance()->m_isQuickAccount = false;
        WendaroServer::GetInstance()->Login(account_->text(), password_->text());
    }
}

void UILoginAndroid::onBtnRegist() {
    // The new form takes this one's place, so what was typed here is not carried over.
    showAccountDialog(UIRegistAndroid::create(UIType::Register), ZOrder::Popup);
}

}  // namespace kvor
