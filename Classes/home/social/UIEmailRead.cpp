/*
 * Shows one mail and lets the player delete it. The screen is built empty by init, and ShowMail
 * then fills it and keeps the id for a later deletion. ShowMail is meant for one call per screen,
 * because it adds its labels without removing earlier ones. Going back and deleting both leave
 * through OnBtnBack, which has the list reload itself.
 */
#include "home/social/UIEmailRead.h"

#include "core/GlobalData.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/Layout.h"
#include "home/other/PageFrame.h"
#include "home/social/Mail.h"
#include "home/social/UIEmail.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr int kDeleteQuestionText = 31029;
constexpr ButtonArt kDeleteButton{"6b002_1.png", "6b002_2.png"};

constexpr float kLetterX = 30;
constexpr float kLetterDrop = 75;
constexpr float kTextX = 100;
constexpr float kHeadingY = 500;
constexpr float kHeadingSize = 24;
constexpr float kTitleWidth = 550;
constexpr float kBodyTop = 448;
constexpr Size kBodySize{670, 280};
constexpr int kTextZ = 10;

}  // namespace

Ref<UIEmailRead> UIEmailRead::create() {
    return makeInitialised<UIEmailRead>();
}

bool UIEmailRead::init() {
    // Loaded before buildLetter creates its sprites, and released again in onExit.
    GlobalData::LoadResources(eResources::Mail);
    addMailFrame(*this, {this, &UIEmailRead::OnBtnBack})
        ->add(makeButton(kDeleteButton, {this, &UIEmailRead::OnBtnDelete}), {.at = sideButtonPosition(1)});
    buildLetter();
    return true;
}

void UIEmailRead::buildLetter() {
    // All pieces of the letter hang from this point by their top left corners. With an edge offset
    // of 0 and a window 640 high it is (30, 565).
    const Point corner{game().edgeOffset + kLetterX, winSize().height - kLetterDrop};
    const auto addPiece = [this, corner](const char* picture, Point offset) {
        return add(Sprite::create(picture), {.at = corner + offset, .anchor = Anchor::TopLeft});
    };
    // The halves overlap by half a point, so that no seam shows at any scale.
    for (const auto& [half, rise] : {std::pair{"6c002_1.png", 0}, std::pair{"6c002_2.png", 1}}) {
        const Sprite* left = addPiece(half, {0.5f, rise});
        addPiece(half, {left->width(), rise})->setFlipX(true);
    }
    addPiece("6c002_3.png", {});
    addPiece("6c002_4.png", {});
}

void UIEmailRead::ShowMail(std::int64_t id) {
    mailId_ = id;
    TMailList* mail = findMail(id);
    // An id that is no longer in the list leaves the letter blank and credits nothing.
    if (!mail)
        return;
    // The flag is cleared in the list's own record while its old value is tested, so opening the
    // mail again finds false and credits nothing more. The list also shows it as read when it
    // reloads.
    if (std::exchange(mail->isNew, false))
        creditAttachments(*mail);

    const float left = game().edgeOffset + kTextX;
    const Label* date = add(Label::create(mail->date, kHeadingSize),
                            {.at = {left, kHeadingY}, .anchor = Anchor::Left, .z = kTextZ});
    addAfter(*date, Label::create(mail->title, kHeadingSize), 10, {.z = kTextZ})->setMaxWidth(kTitleWidth);
    add(Label::create(mail->body, 20, {kBodySize, Align::Left}),
        {.at = {left, kBodyTop}, .anchor = Anchor::TopLeft, .z = kTextZ});
}

void UIEmailRead::OnBtnBack() {
    // The list is told first, because parent() no longer leads to it after the removal.
    if (auto* list = dynamic_cast<UIEmail*>(parent()))
        list->SetLayerVisible(true);
    removeFromParent();
}

void UIEmailRead::OnBtnDelete() {
    showMessageBox({.title = text(Text::NoticeTitle),
                    .text = text(kDeleteQuestionText),
                    .buttons = {text(Text::Ok), text(Text::Cancel)},
                    .onButton = {this, &UIEmailRead::OnMessageBoxDeleteConfirm}},
                   ZOrder::MessageBox);
}

void UIEmailRead::OnMessageBoxDeleteConfirm(MenuItem* pressed) {
    // Any button but the first leaves the mail alone and this screen open.
    if (!isButton(pressed, BoxButton::First))
        return;
    // Erased at once, without waiting for the server's answer, so that the list reloaded by
    // OnBtnBack already lacks the mail. Both uses of `mailId_` come before OnBtnBack, which
    // removes this layer.
    std::erase_if(game().mailList, [this](const TMailList& mail) { return mail.id == mailId_; });
    service().delMails(std::to_string(mailId_));
    OnBtnBack();
}

void UIEmailRead::onExit() {
    GlobalData::RemoveResources(eResources::Mail);
    Layer::onExit();
}

}  // namespace kvor
