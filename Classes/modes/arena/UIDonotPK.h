#pragma once

#include "core/widgets/ModalLayer.h"

namespace kvor {

/// The choice between three lengths of protection from attack. The arena page confirms and buys it.
class UIDonotPK : public ModalLayer {
public:
    static Ref<UIDonotPK> create();
    UIDonotPK();

private:
    void addOption(Menu& menu, int option);
    void OnDonotPK_Confirm(MenuItem* button);
    void onBackgroundTapped(const Touch& touch) override;

    NineSlice* panel_ = nullptr;
};

}  // namespace kvor
