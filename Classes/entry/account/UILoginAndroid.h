#pragma once

#include "entry/account/AccountDialog.h"

namespace kvor {

/// The dialog that logs in at the account server with a typed name and password.
class UILoginAndroid : public AccountDialog {
public:
    static Ref<UILoginAndroid> create();
    UILoginAndroid();

private:
    void onBtnLogin();
    static void onBtnRegist();

    TextField* account_ = nullptr;
    TextField* password_ = nullptr;
};

}  // namespace kvor
