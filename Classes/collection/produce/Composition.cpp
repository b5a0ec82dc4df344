/*
 * Decides what happens when the player asks to compose a card. With enough fragments of its own
 * the request goes out at once; if general fragments can fill the gap, a box asks first; otherwise
 * a hint names the mission that drops the card and offers to go there. The boxes answer after
 * `OnCompose` has returned, so their callbacks carry plain ids instead of pointers or references.
 */
#include "collection/produce/Composition.h"

#include "core/player/UserInfo.h"
#include "core/widgets/CMessageBox.h"
#include "core/widgets/CNoticeBox.h"
#include "core/widgets/UIWaitingWindow.h"
#include "home/bars/menuControll.h"
#include "server/Service.h"

namespace kvor {
namespace {

enum class CompositionText {
    MissionClosed = 20254,
    Lacking = 20267,
    GeneralOffer = 20268,
    HintTitle = 20269,
    DropsThere = 20270,
    DropsNowhere = 20271,
};

/// The share of a card's fragments for which general ones may stand in.
constexpr int kGeneralPercent = 70;
constexpr float kOfferFontSize = 20;

void OnComposeConfirm(int cardId) {
    UIWaitingWindow::CreateWaitingWindow();
    service().composeCard(cardId);
}

void OnComposeConfirmFragment(MenuItem* pressed, int cardId) {
    // The first button is Cancel; any other one confirms.
    if (!isButton(pressed, BoxButton::First))
        OnComposeConfirm(cardId);
}

// The offer is rich text, since it has an icon in it, so the box's own text stays empty and the
// text is added as a node. `lacking` is what would be spent, and `general` what the player has.
void offerGeneralFragments(int cardId, int lacking, int general) {
    const auto onButton = [cardId](MenuItem* pressed) { OnComposeConfirmFragment(pressed, cardId); };
    const std::string offer =
        text(CompositionText::Lacking) + '\n' + std::to_string(lacking) + Icon::Fragment +
        GlobalData::ReplaceString(text(CompositionText::GeneralOffer), "[o]", std::to_string(general));
    const auto info = GetRichText(offer, kOfferFontSize, Colors::White);
    info->setAnchor(Anchor::Centre);
    showMessageBox({.title = text(Text::NoticeTitle),
                    .text = "",
                    .buttons = {text(Text::Cancel), text(Text::Ok)},
                    .onButton = {nullptr, onButton}},
                   ZOrder::UpperDialog)
        ->AddInfo(info);
}

// Returns the first mission, in table order, whose reward is exactly this card id written as text.
// The pointer leads into the mission table, so use it at once and do not store it.
const XmlMission* FragmentIsInCarbon(int cardId) {
    for (const std::vector<XmlMission>& area : game().missionTable) {
        if (const auto found = std::ranges::find(area, std::to_string(cardId), &XmlMission::RwCard);
            found != area.end())
            return &*found;
    }
    return nullptr;
}

void OnGoToDNF(int missionId) {
    auto* bar = findScreen<menuControll>();
    if (!bar)
        return;
    const missionInfo* progress = GlobalData::GetMissionInfoByIds(missionId);
    if (!progress || !progress->isOpen)
        return showNotice(text(CompositionText::MissionClosed), ZOrder::Dialog);
    // Areas count from 1 and chapters from 0, so area 3 becomes chapter 2. It is set before the
    // callback, which opens the missions.
    game().currentChapter = progress->areaId - 1;
    bar->menuDNFCallBack();
}

void showDropHint(int cardId) {
    // Starts as the plain message that the card drops nowhere; a mission found below replaces the
    // text and adds the buttons.
    MessageBoxSpec box{.title = text(CompositionText::HintTitle), .text = text(CompositionText::DropsNowhere)};
    if (const XmlMission* mission = FragmentIsInCarbon(cardId)) {
        // A mission whose area is not in the table has no chapter to name, so no box is shown at
        // all.
        if (!game().missionAreaTable.contains(mission->GrowId))
            return;
        box.text = text(Text::OrdinalPrefix) + numberInWords(mission->GrowId) + text(Text::ChapterSuffix) + ' ' +
                   mission->Name + '\n' + text(CompositionText::DropsThere);
        box.buttons = {text(Text::Cancel), text(Text::Go)};
        box.onButton = {nullptr, [missionId = mission->ID](MenuItem* pressed) {
                            if (!isButton(pressed, BoxButton::First))
                                OnGoToDNF(missionId);
                        }};
    }
    showMessageBox(box, ZOrder::UpperDialog);
}

}  // namespace

int fragmentsToCompose(int cardId) {
    const xmlCard* record = game().GetCardInfoByID(cardId);
    // A card without a record counts as rarity 0 and so takes the default of 80.
    switch (record ? record->Rarity : 0) {
        case 3: return 30;
        case 4: return 50;
        default: return 80;
    }
}

void OnCompose(const TCompose& entry) {
    const int needed = fragmentsToCompose(entry.cardId);
    if (entry.fragments >= needed)
        return OnComposeConfirm(entry.cardId);
    const int general = ownPlayer()->getFragment();
    // General fragments may cover up to 70 percent of the need. For a card that needs 50 that is
    // 35: with 15 of its own and 35 general ones the offer is made, but with 14 the hint appears,
    // however many general ones there are.
    if (entry.fragments + std::min(general, needed * kGeneralPercent / 100) < needed)
        return showDropHint(entry.cardId);
    offerGeneralFragments(entry.cardId, needed - entry.fragments, general);
}

}  // namespace kvor
