#pragma once

#include <vector>

#include "modes/sweep/SweepPanel.h"

namespace kvor {

/// The choice between fighting a three-star mission once and sweeping it several times.
class UISweepSelect : public SweepPanel {
public:
    /// `cellIndex` is the mission's place in the list, whose cells may be rebuilt while the popup is open.
    static Ref<UISweepSelect> create(int attemptsLeft, int missionId, int cellIndex);
    UISweepSelect(int attemptsLeft, int missionId, int cellIndex);

    void onEnter() override;
    void onExit() override;

private:
    struct Cost {
        Label* label;
        int energy;
    };

    int costOf(int count) const;
    void addChoice(int count, const std::string& caption, float x);
    void OnSelectTime(MenuItem* button);
    void OnResouceLabelColor();

    int missionId_;
    int cellIndex_;
    std::vector<Cost> costs_;
};

}  // namespace kvor
