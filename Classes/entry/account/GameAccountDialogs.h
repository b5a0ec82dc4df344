#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

// What the game server's account replies tell a dialog that is registered for them. The game opens none.
namespace kvor {

class UILogin : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Login;
    void passwordNotCommitCallback();
};

class UIBind : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Bind;
    static void BindSuccess();
};

class UIChangePassword : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::ChangePassword;
    static void ChangePasswordSuccess();
};

}  // namespace kvor
