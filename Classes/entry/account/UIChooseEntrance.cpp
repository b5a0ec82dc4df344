/*
 * Builds a panel with two large buttons, one leading to the typed login form and the other to
 * quick start. The handlers are static and use nothing of the panel, so the state lives in the
 * account server object: building the panel clears its m_offerBind, which QuickRegistOK reads
 * later.
 */
#include "entry/account/UIChooseEntrance.h"

#include "core/text/Text.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/UIWaitingWindow.h"
#include "entry/account/UILoginAndroid.h"
#include "entry/account/WendaroServer.h"

namespace kvor {
namespace {

constexpr int kTitleText = 31153;
constexpr int kAccountText = 31154;
constexpr int kQuickEntryText = 31155;

constexpr auto kAccountPicture = "1a024_2_1.png";
constexpr Rect kAccountPictureCentre{10, 18, 30, 68};
constexpr auto kQuickEntryPicture = "1c009_1.png";

constexpr Size kPanelSize{480, 320};
constexpr Size kButtonSize{324, 86};
constexpr float kCaptionSize = 48;
constexpr float kPressedDrop = 3;

Ref<MenuItem> makeLargeButton(const char* picture, Rect centre, const Caption& caption, MenuCallback callback) {
    const auto pressed = NineSlice::create(picture, centre, kButtonSize);
    auto button = MenuItem::create(NineSlice::create(picture, centre, kButtonSize), pressed, std::move(callback));
    // The drop is taken from where the face stands once the item holds it, so it comes after
    // MenuItem::create. A face at y = 43 is shown at 40 while pressed.
    pressed->setPositionY(pressed->position().y - kPressedDrop);
    addCaption(*button, caption);
    return button;
}

}  // namespace

Ref<UIChooseEntrance> UIChooseEntrance::create() {
    return make<UIChooseEntrance>();
}

UIChooseEntrance::UIChooseEntrance() : AccountDialog(TouchPriority::Popup, kPanelSize) {
    // Whoever has just been given this choice is not asked to bind right after.
    WendaroServer::GetInstance()->m_offerBind = false;

    addLabel(Label::create(text(kTitleText), 24), {0, 138});
    const Caption account{.text = text(kAccountText), .fontSize = kCaptionSize, .offset = {0, 10}};
    addButton(makeLargeButton(kAccountPicture, kAccountPictureCentre, account, &onBtnAccount), {0, 30});
    addButton(makeLargeButton(kQuickEntryPicture, {}, {text(kQuickEntryText), kCaptionSize}, &onBtnQuickIn),
              {0, -90});
}

void UIChooseEntrance::onBtnAccount() {
    showAccountDialog(UILoginAndroid::create(), ZOrder::Popup);
}

void UIChooseEntrance::onBtnQuickIn() {
    // The spinner has to be open before the request, since the reply's handler closes it. When
    // this panel followed a new quick registration, the account exists by now, and a reply of 301
    // leads on to a login.
    UIWaitingWindow::CreateWaitingWindow(false);
    WendaroServer::GetInstance()->quickStart();
}

}  // namespace kvor
