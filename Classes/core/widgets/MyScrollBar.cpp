/*
 * Keeps a scroll bar in step with a list by reading the list's state at every update. The thumb's
 * length follows the share of the content in view and its position follows the scroll offset;
 * after a second without scrolling the bar hides. Nothing happens until `setTableview` has
 * supplied a list. The length is set before the position, because the way the thumb can travel is
 * what its length leaves of the track.
 */
#include "core/widgets/MyScrollBar.h"

#include "engine/widgets/ScrollView.h"

namespace kvor {
namespace {

constexpr const char* kThumbPicture = "1f004_2.png";
constexpr const char* kTrackPicture = "1f004_1.png";
constexpr float kShortestThumb = 0.1f;
constexpr float kSecondsUntilHidden = 1;

}  // namespace

Ref<MyScrollBar> MyScrollBar::create(Node* thumb, Node* track, Size size) {
    return make<MyScrollBar>(thumb, track, size);
}

Ref<MyScrollBar> MyScrollBar::createFor(ScrollView* list, Size size) {
    auto bar = create(NineSlice::create(kThumbPicture), NineSlice::create(kTrackPicture), size);
    bar->setTableview(list);
    return bar;
}

MyScrollBar::MyScrollBar(Node* thumb, Node* track, Size size) : thumb_(thumb), track_(track) {
    track->setContentSize(size);
    // Anchored at the bottom, so the thumb grows upwards and its y runs from 0 to the travel.
    track->place(thumb, {.at = {(size.width - thumb->width()) / 2, 0}, .anchor = Anchor::BottomLeft});
    place(track, {.at = {0, 0}, .anchor = Anchor::Centre});
    scheduleUpdate();
}

void MyScrollBar::setTableview(ScrollView* list) {
    list_ = list;
}

void MyScrollBar::update(float seconds) {
    if (!list_)
        return;
    const float contentHeight = list_->container()->height();
    // A view of 300 on content of 1200 gives 0.25; empty content counts as wholly in view.
    setPercentage(contentHeight > 0 ? list_->viewSize().height / contentHeight : 1);

    const float offset = list_->contentOffset().y;
    if (offset == lastOffset_) {
        idleSeconds_ += seconds;
        if (idleSeconds_ >= kSecondsUntilHidden)
            setVisible(false);
        return;
    }
    setVisible(true);
    lastOffset_ = offset;
    idleSeconds_ = 0;
    thumb_->setPositionY(thumbPositionFor(offset));
}

void MyScrollBar::setPercentage(float visibleShare) {
    // However long the list, the thumb keeps at least a tenth of the track.
    thumb_->setContentSize({thumb_->width(), std::clamp(visibleShare, kShortestThumb, 1.f) * track_->height()});
}

float MyScrollBar::thumbPositionFor(float offset) const {
    const float travel = track_->height() - thumb_->height();
    const float topOffset = list_->minOffset().y;
    // The largest offset puts the thumb at the bottom and the smallest at the top.
    if (offset >= list_->maxOffset().y)
        return 0;
    // A smallest offset that truncates to 0 would be the divisor below.
    if (offset <= topOffset || std::trunc(topOffset) == 0)
        return travel;
    // With a travel of 200 and a smallest offset of -900, an offset of -450 gives 100, halfway up.
    return travel * std::abs(std::trunc(offset) / std::trunc(topOffset));
}

}  // namespace kvor
