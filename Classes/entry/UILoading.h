#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The loading screen between the login and the first page. It counts the player's cards, then the battle
/// animations, and at 100 % opens what comes next and leaves.
class UILoading : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Loading;

    static Ref<UILoading> create();
    bool init();

    /// Counts one more card of the card list.
    void OnLoadPercent_Card();
    /// Loads these animations over the coming frames.
    void AddResources(const std::vector<std::string>& names);

    bool ccTouchBegan(const Touch& /*touch*/) override { return true; }

private:
    void buildStrip();
    void buildTexts();
    void OnUpdate();
    void OnLoadPercent(float fraction);
    void showPercent(int percent);

    Label* loadingLabel_ = nullptr;
    Label* percentLabel_ = nullptr;
    int cardsCounted_ = 0;
    int basePercent_ = 0;  ///< What the cards have reached; the animations count on from it.
};

}  // namespace kvor
