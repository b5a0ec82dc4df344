#pragma once

#include "core/widgets/ModalLayer.h"

namespace kvor {

class UserInfo;

/// The popup with the player's leader, level, rank and resources. Any touch that begins on one of its
/// buttons closes it.
class UIUserInformation : public ModalLayer {
public:
    static Ref<UIUserInformation> create();
    UIUserInformation();
    bool init();

private:
    void buildFacts(const UserInfo& player);
    void buildButtons(Node& panel);
    void OnCenter();
    void OnGift();
    void onControlReleased() override;
};

}  // namespace kvor
