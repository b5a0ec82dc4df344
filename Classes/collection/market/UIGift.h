#pragma once

#include <optional>

#include "core/ScreenKey.h"
#include "core/widgets/ModalLayer.h"

namespace engine {
class TextField;
}

namespace kvor {

enum class eGiftWarningTag { Hidden = -1, Unknown = 0, Used = 1, Expired = 2, KindClaimed = 3, Empty = 5 };

/// The gift-code dialog. Whoever opens it registers it, so that the reply finds it.
class UIGift : public ModalLayer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::GiftCode;

    static Ref<UIGift> create();
    UIGift();

    /// The warning for a refused code; none for a failure that has nothing to do with the code.
    static std::optional<eGiftWarningTag> warningFor(int resultCode);

    void ServerGiftFailed(int resultCode);
    /// Shows the reward and closes the dialog.
    void ServerGiftSuccess(int gold, int money, int fragments, int cardId);

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void AddWarning(eGiftWarningTag warning);
    void redeem();
    void Quit();

    TextField* field_ = nullptr;
    Label* warning_ = nullptr;
};

}  // namespace kvor
