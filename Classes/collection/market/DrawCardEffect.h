#pragma once

#include "core/widgets/ModalLayer.h"

namespace kvor {

class UIMarketPick;

/// The animation that opens a draw. It blocks every touch, then starts the reveal and removes itself.
class DrawCardEffect : public ModalLayer {
public:
    static Ref<DrawCardEffect> create(UIMarketPick* pickScreen);
    explicit DrawCardEffect(UIMarketPick* pickScreen);

    void onExit() override;

private:
    void finish();

    Weak<UIMarketPick> pickScreen_;
};

}  // namespace kvor
