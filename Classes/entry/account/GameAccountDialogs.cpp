/*
 * Shows the player the outcome of an account request in a message box, with one title shared by
 * all three notices. The password notice is added as a child of the login layer, while the two
 * successes go through showMessageBox and, being static, need no dialog object.
 */
#include "entry/account/GameAccountDialogs.h"

#include "core/SceneOrder.h"
#include "core/text/Text.h"
#include "core/widgets/CMessageBox.h"

namespace kvor {
namespace {

constexpr int kTitleText = 20088;
constexpr int kWrongPasswordText = 20092;
constexpr int kBoundText = 20093;
constexpr int kPasswordChangedText = 20094;

MessageBoxSpec notice(int message) {
    return {.title = text(kTitleText), .text = text(message)};
}

}  // namespace

void UILogin::passwordNotCommitCallback() {
    addChild(CMessageBox::create(notice(kWrongPasswordText)), ZOrder::MessageBox);
}

void UIBind::BindSuccess() {
    showMessageBox(notice(kBoundText), ZOrder::MessageBox);
}

void UIChangePassword::ChangePasswordSuccess() {
    showMessageBox(notice(kPasswordChangedText), ZOrder::MessageBox);
}

}  // namespace kvor
