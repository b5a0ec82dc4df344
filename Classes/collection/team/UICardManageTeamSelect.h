#pragma once

#include <array>

#include "collection/team/UICardManageCardSelect.h"

namespace kvor {

std::string teamName(int team);

/// The popup that chooses the current team on the formation page, or the defending one in the arena.
class UICardManageTeamSelect : public UICardManageCardSelect {
public:
    static Ref<UICardManageTeamSelect> create();
    void initWithTeamSelect();

    /// Closes the popup, unless the arena refuses the team.
    void selectATeam(int team);
    /// Takes the team that has just been bought into use.
    void BuySuccess();

    bool ccTouchBegan(const Touch& touch) override;

private:
    Ref<MenuItem> makeSlot(int team);
    void selectTeamCallback(MenuItem* slot);
};

}  // namespace kvor
