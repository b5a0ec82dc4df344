#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The page that leads to news, mail, the handbook, the ranking, gift codes and settings. The mail, the
/// handbook and the ranking are laid over it as its children.
class UIother : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Other;
    static constexpr int kSceneTag = 12;

    /// The buttons' tags. The first nine fill the grid row by row.
    enum class Button {
        Friends = 1,
        News,
        Mail,
        Handbook,
        Alliance,
        Account,
        Ranking,
        Settings,
        GiftCode,
        Close = 11,
        Support = 12,
    };

    static Ref<UIother> create();
    bool init();

    /// Does what a tap on the button does.
    void press(Button button);
    /// Hides the page's children for a screen that is about to be laid over it, or shows them again.
    void SetLayerVisible(bool visible);
    void SetNewMailNumDisplay(int count);
    void ChangeBindBtn(Ordinal textId);
    void disableBindEntry();

    /// Forgets the account and returns to the start screen. Never call it from a reply handler.
    static void Logout();
    static void KickOffCallback();

    void onExit() override;

private:
    void buildFrame();
    void buildGrid();
    void buildSideButtons();
    void OnBtnCallBack(MenuItem* sender);
    void openHandbook();

    Menu* otherMenu_ = nullptr;
    Label* accountCaption_ = nullptr;
    Weak<Sprite> mailBadge_;
    Weak<Label> mailBadgeLabel_;
};

}  // namespace kvor
