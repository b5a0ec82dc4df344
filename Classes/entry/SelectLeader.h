#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace engine {
class TextField;
}

namespace kvor {

/// A new player's choice of leader and name.
class SelectLeader : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::LeaderChoice;

    static Ref<SelectLeader> create();
    bool init();

    /// Checks the name and sends the registration.
    void nextStepCallback();
    /// Logs the new player in.
    static void UUIDRegisterSuccess();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void onExit() override;

private:
    void buildTitle();
    void buildControls();
    void initLeader();
    void choose(std::size_t leader);
    void randomMenuCallback();

    std::array<Node*, 2> faces_{};
    std::size_t chosen_ = 0;
    Node* selectionFrame_ = nullptr;
    TextField* nameField_ = nullptr;
};

}  // namespace kvor
