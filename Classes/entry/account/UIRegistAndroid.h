#pragma once

#include "entry/account/AccountDialog.h"

namespace kvor {

enum class UIType { Register = 0, Bind = 1 };

/// The dialog that registers an account or binds the quick-start account.
class UIRegistAndroid : public AccountDialog {
public:
    static Ref<UIRegistAndroid> create(UIType type);
    explicit UIRegistAndroid(UIType type);

private:
    void onBtnRegist();
    void send() const;

    UIType type_;
    TextField* account_ = nullptr;
    TextField* password_ = nullptr;
    TextField* repeat_ = nullptr;
};

}  // namespace kvor
