/*
 * Takes waiting broadcasts off the global queue and scrolls them, one at a time, through a dark
 * band at the top of the window. The two creating methods differ only in how they word a record;
 * the rest is shared. Closing a banner does not start the next one, so further records wait until
 * a creating method is called again.
 */
#include "home/social/UIRadioBroadcast.h"

#include "core/GlobalData.h"
#include "core/SceneOrder.h"
#include "core/Screens.h"
#include "core/widgets/Layout.h"

namespace kvor {
namespace {

constexpr int kSystemPrefixText = 20136;
constexpr int kBeforeNameText = 20147;
constexpr int kAfterNameText = 20148;  ///< The names of the three kinds of draw follow it.
constexpr int kBeforeRarityText = 30049;
constexpr int kAfterRarityText = 20152;
constexpr int kDrawKinds = 3;

constexpr float kScrollSeconds = 10;
constexpr float kBandHeight = 25;
constexpr int kBandOpacity = 200;
constexpr Color kDrawKindColor{160, 32, 240};

Ref<Label> makeText(const std::string& content, Color color = Colors::White) {
    auto label = Label::create(content, 20);
    label->setColor(color);
    return label;
}

Ref<Node> describeDraw(const TDrawCardBoardcast& news) {
    // Kinds 1 to 3 pick the texts 20149 to 20151. Other values count as 0, so they cannot reach
    // 20152 or unrelated texts.
    const int kind = news.drawKind >= 1 && news.drawKind <= kDrawKinds ? news.drawKind : 0;
    const xmlCard* drawn = game().GetCardInfoByID(news.cardId);
    // A row of separate labels, since the kind of draw has a colour of its own.
    return makeRow({
        makeText(text(kBeforeNameText) + news.userName + text(kAfterNameText)),
        makeText(text(kAfterNameText + kind), kDrawKindColor),
        makeText(text(kBeforeRarityText) + std::to_string(news.cardRarity) + text(kAfterRarityText) +
                 (drawn ? drawn->Name : "")),
    });
}

void showFirstRecord(const auto& describe) {
    auto& queue = game().broadcastQueue;
    if (queue.empty() || findScreen(ScreenKey::Broadcast))
        return;
    // The record is worded while it is still in the queue, because `describe` gets a reference to
    // it. Only then is it erased.
    showScreen(make<UIRadioBroadcast>(describe(queue.front())), {.z = ZOrder::UpperDialog});
    queue.erase(queue.begin());
}

}  // namespace

void UIRadioBroadcast::CreateRadioBroadcast(Color color) {
    showFirstRecord([color](const TDrawCardBoardcast& news) {
        return makeText(text(kSystemPrefixText) + news.content, color);
    });
}

void UIRadioBroadcast::CreateRadioBroadcastDrawCard() {
    showFirstRecord(describeDraw);
}

void UIRadioBroadcast::CloseRadioBroadcast() {
    closeScreen<UIRadioBroadcast>();
}

UIRadioBroadcast::UIRadioBroadcast(const Ref<Node>& message) {
    const Size window = winSize();
    Node* band = add(LayerColor::create(Colors::Black, kBandOpacity, {window.width, kBandHeight}),
                     {.at = {0, window.height - kBandHeight}});
    // Starts with its left edge at the window's right edge, so nothing of it shows at first.
    band->add(message, {.at = {window.width, kBandHeight / 2}, .anchor = Anchor::Left});
    // The way is the window's width plus the message's own, so the text leaves completely before
    // the banner closes. With a window of 960 and a message of 300 it moves 1260 points in 10
    // seconds and ends at -300. A longer message therefore scrolls faster.
    message->runAction(act::sequence({
        act::moveBy(kScrollSeconds, {-window.width - message->width(), 0}),
        act::call(&UIRadioBroadcast::CloseRadioBroadcast),
    }));
}

}  // namespace kvor
