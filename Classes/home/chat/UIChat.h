#pragma once

#include <deque>

#include "core/Engine.h"

namespace engine {
class ScrollView;
}

namespace kvor {

class ChatMessage;

/// The strip that shows `chatLines`. Only the rows near its window exist; scrolling adds and drops them.
class UIChat : public Layer {
public:
    static Ref<UIChat> create();
    bool init();

    /// To be called once for each line that joins the list.
    void ReloadChat();

private:
    void reloadLatestChat();
    void reloadOldestChat();
    void onUpdate();
    void recycleTop();
    void recycleBottom();

    void clearRows(int firstLine);
    void addRowOnTop();
    ChatMessage& addRowAtBottom();
    ChatMessage* buildRow(int line);
    /// Stacks the rows up from the content's bottom edge.
    void stackRows();
    /// Moves the content without ending a glide.
    void shiftContent(float distance);
    float rowsHeight() const;
    int lineAfterRows() const;

    ScrollView* view_ = nullptr;
    std::deque<ChatMessage*> rows_;  ///< The top row first.
    int topLine_ = 0;                ///< The top row's index in `chatLines`.
    int lineCount_ = 0;              ///< The list's length when it was last looked at.
};

}  // namespace kvor
