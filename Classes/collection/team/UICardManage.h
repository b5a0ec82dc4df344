#pragma once

#include "collection/team/TeamEditor.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The formation page, which edits the player's current team. The hub uploads the teams when it leaves.
class UICardManage : public TeamEditor {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Team;

    static Ref<UICardManage> create();
    bool init();

private:
    CardList teamCards() const override;
    CardList collectSpareCards() override;
    void joinTeam(card& joining) override;
    void leaveTeam(card& leaving) override;
    void exchange(card& joining, card& leaving) override;
    void bringCopiesForward(card& moved) override;
};

}  // namespace kvor
