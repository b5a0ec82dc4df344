#pragma once

#include "core/widgets/ModalLayer.h"

namespace kvor {

/// The arena's rules, with the pay of every rank and place. A touch beside them closes it.
class UIInstruction : public ModalLayer {
public:
    /// Null when the layout cannot be loaded.
    static Ref<UIInstruction> create();
    UIInstruction();
    bool init();

    bool ccTouchBegan(const Touch& touch) override;

private:
    void addClosingHint();

    Node* dragPanel_ = nullptr;
};

}  // namespace kvor
