#pragma once

#include "core/ScreenKey.h"
#include "core/widgets/ModalLayer.h"

namespace kvor {

struct XmlBattle;

/// The popup that offers the battles of one action group. A tap beside them closes it.
class ActionSelect : public ModalLayer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::ActionChoice;

    /// The index is that in `GlobalData::actionBattles`.
    static Ref<ActionSelect> create(int groupIndex);
    explicit ActionSelect(int groupIndex);

    void onEnter() override;
    void onExit() override;

private:
    void initSelectMenu();
    void addBattle(const XmlBattle& battle, const char* picture, Point at);
    void OnResourceLabelColor();
    static void OnFight(MenuItem* button);
    void onBackgroundTapped(const Touch& touch) override;

    int groupIndex_;
    Layer* content_ = nullptr;
    Menu* menu_ = nullptr;
};

}  // namespace kvor
