/*
 * Shows a dialog with a text field for a gift code, sends the code to the server and reacts to the
 * reply. A refusal puts a warning under the field and keeps the dialog open for another try; a
 * success shows the reward in a box of its own and closes the dialog. Warnings are picked by
 * adding the tag's value to a first text number, so the tags and the texts must stay in step.
 */
#include "collection/market/UIGift.h"

#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/CMessageBox.h"
#include "engine/widgets/TextField.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kTitleText = 20122;
// The tag is added to this number: Expired, 2, gives 20125 and Empty, 5, gives 20128. The tags
// leave out 4 because 20127 is the title of the reward box.
constexpr int kWarningTexts = 20123;
constexpr int kRewardTitleText = 20127;
constexpr int kPlaceholderText = 20130;
constexpr int kRedeemText = 20131;
constexpr int kAmountText = 20253;

/// The server's refusals of a code, in the order of `eGiftWarningTag`.
constexpr int kFirstRefusal = 20002;
constexpr int kLastRefusal = 20005;

constexpr auto kFramePicture = "1c008.png";
constexpr auto kFieldPicture = "1a022.png";
constexpr ButtonArt kButton{"1c009_1.png", "1c009_2.png"};
constexpr Size kFrameSize{418, 266};
constexpr Size kFieldSize{288, 80};
constexpr Color kWarningOutline{255, 240, 225};
constexpr float kFontSize = 20;
constexpr float kCaptionSize = 25;

// One line for each amount that is not zero, then the card's name in brackets if the card table
// knows the id.
std::string rewardMarkup(int gold, int money, int fragments, int cardId) {
    std::string lines;
    for (const auto& [icon, amount] :
         {std::pair{Icon::Gold, gold}, {Icon::Money, money}, {Icon::Fragment, fragments}}) {
        if (amount != 0)
            lines += icon + text(kAmountText) + std::to_string(amount) + "\n";
    }
    if (const xmlCard* gained = game().GetCardInfoByID(cardId))
        lines += "[" + gained->Name + "]";
    return lines;
}

}  // namespace

Ref<UIGift> UIGift::create() {
    return make<UIGift>();
}

UIGift::UIGift() : ModalLayer(TouchPriority::Menu) {
    const Point centre = winSize().centre();
    Node* frame = add(NineSlice::create(kFramePicture, {60, 60, 172, 1}, kFrameSize),
                      {.at = winSize().at(0.5f, 0.6f) + Point{0, 30}});
    frame->add(Label::create(text(kTitleText), 35), {.at = {kFrameSize.width / 2, kFrameSize.height - 24}});

    add(NineSlice::create(kFieldPicture, {}, kFieldSize), {.at = centre + Point{0, 120}});
    field_ = add(TextField::create(text(kPlaceholderText), kFontSize, kFieldSize), {.at = centre + Point{0, 123}});
    warning_ = add(Label::create("", kFontSize), {.at = centre + Point{0, 66}, .color = Colors::Red});
    warning_->setOutline(kWarningOutline, 2);

    Menu* menu = addMenu(*this);
    menu->add(makeButton(kButton, {text(kRedeemText), kCaptionSize}, {this, &UIGift::redeem}),
              {.at = centre + Point{-80, 20}});
    menu->add(makeButton(kButton, {text(Text::Cancel), kCaptionSize}, {this, &UIGift::Quit}),
              {.at = centre + Point{80, 20}});
}

bool UIGift::ccTouchBegan(const Touch& touch) {
    // Each new touch closes the keyboard; ccTouchEnded opens it again if the finger lifts inside
    // the field. The old text is cleared then, so a code is always typed afresh.
    field_->closeKeyboard();
    return ModalLayer::ccTouchBegan(touch);
}

void UIGift::ccTouchEnded(const Touch& touch) {
    if (field_->containsWorldPoint(touch.location)) {
        field_->setText("");
        field_->openKeyboard();
    }
    ModalLayer::ccTouchEnded(touch);
}

void UIGift::redeem() {
    const bool empty = field_->text().empty();
    // Clears the previous warning before a new code goes out. An empty field is answered here and
    // never reaches the server.
    AddWarning(empty ? eGiftWarningTag::Empty : eGiftWarningTag::Hidden);
    if (!empty)
        service().giftCode(field_->text());
}

void UIGift::Quit() {
    close();
    // The opener registered the dialog, so the key is released here; otherwise a later lookup
    // could still find the closed dialog.
    unregisterScreen(kScreenKey);
}

void UIGift::AddWarning(eGiftWarningTag warning) {
    warning_->setText(warning == eGiftWarningTag::Hidden ? "" : text(kWarningTexts + static_cast<int>(warning)));
}

std::optional<eGiftWarningTag> UIGift::warningFor(int resultCode) {
    if (resultCode < kFirstRefusal || resultCode > kLastRefusal)
        return std::nullopt;
    // The codes run in the order of the tags: 20002 gives Unknown and 20004 gives Expired.
    return static_cast<eGiftWarningTag>(resultCode - kFirstRefusal);
}

void UIGift::ServerGiftFailed(int resultCode) {
    if (const auto warning = warningFor(resultCode))
        AddWarning(*warning);
}

void UIGift::ServerGiftSuccess(int gold, int money, int fragments, int cardId) {
    const auto reward = GetRichText(rewardMarkup(gold, money, fragments, cardId), kFontSize, Colors::White);
    reward->setAnchor(Anchor::Centre);
    // The box starts without text because the rich text, with its icons, is added as its content.
    showMessageBox({.title = text(kRewardTitleText), .text = ""}, ZOrder::Notice)->AddInfo(reward);
    Quit();
}

}  // namespace kvor
