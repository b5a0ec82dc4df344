#pragma once

#include "core/widgets/ModalLayer.h"

namespace kvor {

/// Announces a feature that has just been unlocked and flies its icon to the bottom bar. It takes every
/// touch until it removes itself.
class UnLockBtn : public ModalLayer {
public:
    static Ref<UnLockBtn> create();
    UnLockBtn();

    void SetTarget(const std::string& icon, Point target);
    void onExit() override;

private:
    void onActionEnd();
};

}  // namespace kvor
