/*
 * Shows a moving section of game().chatLines as a stack of rows in a scroll view. rows_ and
 * topLine_ together say which lines have a row, and the two must change in step. ReloadChat reacts
 * to a changed list, while onUpdate adds or drops rows at either end as the content scrolls, and
 * stackRows places them again after each change.
 */
#include "home/chat/UIChat.h"

#include "core/GlobalData.h"
#include "engine/widgets/ScrollView.h"
#include "home/chat/ChatMessage.h"

namespace kvor {
namespace {

constexpr Rect kWindow{0, 120, 960, 360};
constexpr float kWindowHeight = kWindow.size.height;
constexpr float kRowX = 30;
/// Rows reach this far beyond the window, so that the mouse wheel always has somewhere to go.
constexpr float kSlack = 40;

}  // namespace

Ref<UIChat> UIChat::create() {
    return makeInitialised<UIChat>();
}

bool UIChat::init() {
    view_ = add(ScrollView::create(kWindow.size, Direction::Vertical), {.at = kWindow.origin});
    // Stays off until stackRows finds more rows than the window can hold.
    view_->setTouchEnabled(false);
    schedule(&UIChat::onUpdate);
    ReloadChat();
    return true;
}

void UIChat::ReloadChat() {
    const auto count = static_cast<int>(game().chatLines.size());
    if (count == 0)
        return;
    // Must be worked out before lineCount_ changes. On the first call both sides are 0, so the
    // list opens at its newest line.
    const bool showedNewest = lineAfterRows() == lineCount_;
    // A list that has not grown has dropped its oldest line.
    if (std::exchange(lineCount_, count) == count)
        --topLine_;

    if (showedNewest)
        reloadLatestChat();
    else if (topLine_ < 0)
        reloadOldestChat();
}

void UIChat::reloadLatestChat() {
    clearRows(lineCount_);
    // Runs until the rows exceed the window: at 100 units each, three make 300, which still fits
    // in 360, so a fourth is added.
    while (topLine_ > 0 && rowsHeight() <= kWindowHeight)
        addRowOnTop();
    stackRows();
    view_->setContentOffset(view_->maxOffset());
}

void UIChat::reloadOldestChat() {
    clearRows(0);
    while (lineAfterRows() < lineCount_ && rowsHeight() < kWindowHeight)
        addRowAtBottom();
    stackRows();
    view_->scrollToStart();
}

void UIChat::onUpdate() {
    // front() and back() need a row. The recycling keeps at least a window's height, so it does
    // not empty the deque itself.
    if (rows_.empty())
        return;
    recycleTop();
    recycleBottom();
}

void UIChat::recycleTop() {
    ChatMessage* top = rows_.front();
    const Rect area = top->worldBoundingBox();
    // The limit is 480 + 40 = 520. A new row starts where the old top ended, below 520, so it is
    // not dropped again at once.
    if (area.maxY() < kWindow.maxY() + kSlack && topLine_ > 0) {
        addRowOnTop();
        stackRows();
    } else if (area.minY() > kWindow.maxY() + kSlack && rowsHeight() - top->height() >= kWindowHeight) {
        top->removeFromParent();
        rows_.pop_front();
        ++topLine_;
        stackRows();
    }
}

// The rows stand on the content's bottom edge, so a change there is made up for by moving the content.
void UIChat::recycleBottom() {
    ChatMessage* bottom = rows_.back();
    const Rect area = bottom->worldBoundingBox();
    if (area.minY() > kWindow.minY() - kSlack && lineAfterRows() < lineCount_) {
        // A row 50 high lifts those above it by 50, so the content moves down 50 and they appear
        // to stand still.
        shiftContent(-addRowAtBottom().height());
        stackRows();
    } else if (area.maxY() < kWindow.minY() - kSlack && rowsHeight() - bottom->height() >= kWindowHeight) {
        shiftContent(bottom->height());
        bottom->removeFromParent();
        rows_.pop_back();
        stackRows();
    }
}

void UIChat::clearRows(int firstLine) {
    view_->container()->removeAllChildren();
    rows_.clear();
    topLine_ = firstLine;
}

void UIChat::addRowOnTop() {
    // The index drops before it is used, so topLine_ must be above 0 on entry.
    rows_.push_front(buildRow(--topLine_));
}

ChatMessage& UIChat::addRowAtBottom() {
    return *rows_.emplace_back(buildRow(lineAfterRows()));
}

ChatMessage* UIChat::buildRow(int line) {
    return view_->container()->add(ChatMessage::create(*std::next(game().chatLines.begin(), line)));
}

void UIChat::stackRows() {
    const float height = rowsHeight();
    float y = height;
    // Rows of 50 and 80 total 130: the first lands at y 80, the second at 0.
    for (ChatMessage* row : rows_) {
        y -= row->height();
        row->setPosition({kRowX, y});
    }
    view_->setContentSize({kWindow.size.width, std::max(height, kWindowHeight)});
    if (height > kWindowHeight && !view_->isTouchEnabled())
        view_->setTouchEnabled(true);
}

void UIChat::shiftContent(float distance) {
    view_->container()->setPositionY(view_->contentOffset().y + distance);
}

float UIChat::rowsHeight() const {
    float height = 0;
    for (const ChatMessage* row : rows_)
        height += row->height();
    return height;
}

int UIChat::lineAfterRows() const {
    return topLine_ + static_cast<int>(rows_.size());
}

}  // namespace kvor
