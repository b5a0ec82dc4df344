#pragma once

#include "entry/account/AccountDialog.h"

namespace kvor {

/// Lets a device's first player choose between a typed account and the quick-start account.
class UIChooseEntrance : public AccountDialog {
public:
    static Ref<UIChooseEntrance> create();
    UIChooseEntrance();

private:
    static void onBtnAccount();
    static void onBtnQuickIn();
};

}  // namespace kvor
