#pragma once

#include "battle/result/BattleRewards.h"
#include "core/widgets/ModalLayer.h"

namespace kvor {

/// Shows what a new level brought. When it closes, the features that the level unlocks are announced.
class LevelUp : public ModalLayer {
public:
    static Ref<LevelUp> create();
    /// Opens the popup in place of any advice after a defeat. The first levels pass without one.
    static void show(const LevelChange& change);
    LevelUp();

    /// False, and nothing is built, when there was no level-up.
    bool InitData(const LevelChange& change);

private:
    void buildPanel();
    void addRow(int captionText, LevelChange::Pair values, float y, float delay);
    void CallFunc();
    void onBackgroundTapped(const Touch& touch) override;

    bool readyToClose = false;
};

}  // namespace kvor
