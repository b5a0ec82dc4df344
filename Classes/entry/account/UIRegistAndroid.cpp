/*
 * Serves registering and binding with one form of three fields. The type given at creation picks
 * the title, the button's caption and, once the fields pass, the request that is sent. The fields
 * are checked when the button is pressed, and the first check that fails ends the attempt, so the
 * player sees one notice at a time.
 */
#include "entry/account/UIRegistAndroid.h"

#include "core/text/Text.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "engine/widgets/TextField.h"
#include "entry/account/WendaroServer.h"

namespace kvor {
namespace {

constexpr int kPasswordText = 30087;
constexpr int kRegisterText = 30088;
constexpr int kNoPasswordText = 30092;
constexpr int kRegisterTitleText = 30095;
constexpr int kAccountText = 30096;
constexpr int kRepeatText = 30097;
constexpr int kNoAccountText = 30098;
constexpr int kMismatchText = 30099;
constexpr int kBindTitleText = 31158;
constexpr int kBindText = 31162;

}  // namespace

Ref<UIRegistAndroid> UIRegistAndroid::create(UIType type) {
    return make<UIRegistAndroid>(type);
}

UIRegistAndroid::UIRegistAndroid(UIType type) : AccountDialog(TouchPriority::PopupMenu, kFormSize), type_(type) {
    const bool binds = type == UIType::Bind;
    addFormHeader(binds ? kBindTitleText : kRegisterTitleText);
    account_ = addField(kAccountText, {0, 90}, Entry::Plain);
    password_ = addField(kPasswordText, {0, 10}, Entry::Secret);
    repeat_ = addField(kRepeatText, {0, -70}, Entry::Secret);
    addFormButton(binds ? kBindText : kRegisterText, {0, -140}, {this, &UIRegistAndroid::onBtnRegist});
}

void UIRegistAndroid::onBtnRegist() {
    // An empty repeat field needs no check of its own: by the third test the password is known to
    // hold something, so the two differ and the mismatch is reported.
    if (account_->text().empty())
        showNotice(text(kNoAccountText));
    else if (password_->text().empty())
        showNotice(text(kNoPasswordText));
    else if (password_->text() != repeat_->text())
        showNotice(text(kMismatchText));
    else
        send();
}

void UIRegistAndroid::send() const {
    UIWaitingWindow::CreateWaitingWindow(false);
    // Bind sends the typed pair as the new login and keeps the old one until the reply; Regist
    // makes the pair the current login at once.
    if (type_ == UIType::Bind)
        WendaroServer::GetInstance()->Bind(account_->text(), password_->text());
    else
        WendaroServer::GetInstance()->Regist(account_->text(), password_->text());
}

}  // namespace kvor
