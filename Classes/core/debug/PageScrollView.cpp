/*
 * Slides a row of pages by a whole-number velocity. `ccTouchMoved` sets it from the finger's last
 * movement, and `update` adds it to the scroll position, places the pages and slows it by 1. A
 * velocity of 3 moves the row 3 + 2 + 1 = 6 points.
 */
#include "core/debug/PageScrollView.h"

#include "core/SceneOrder.h"

namespace kvor {
namespace {

constexpr std::size_t kPagesInView = 3;
constexpr float kPageStep = 92;
constexpr float kFocusScale = 2;

}  // namespace

Ref<PageScrollView> PageScrollView::createWithPages(const std::vector<Ref<Sprite>>& pages, float width) {
    return make<PageScrollView>(pages, width);
}

// A width of 960 starts the row at 480 - 92 * 2 = 296.
PageScrollView::PageScrollView(const std::vector<Ref<Sprite>>& pages, float width)
    : pages_(pages), scrollPosition_(width / 2 - kPageStep * (kPagesInView - 1)) {
    setContentSize({width, height()});
    for (const auto& page : pages_)
        add(page, {.anchor = Anchor::Left});
    listenToTouches(TouchPriority::Page, Swallow::No);
    scheduleUpdate();
}

void PageScrollView::ccTouchMoved(const Touch& touch) {
    velocity_ = static_cast<int>(touch.delta().x);
}

void PageScrollView::update(float /*seconds*/) {
    scrollPosition_ += static_cast<float>(velocity_);
    updatePages();
    // The clamp yields -1, 0 or 1, so the velocity reaches zero from either side without
    // overshooting.
    velocity_ -= std::clamp(velocity_, -1, 1);
}

void PageScrollView::updatePages() {
    if (pages_.size() >= kPagesInView)
        pages_[kPagesInView - 1]->setScale(kFocusScale);
    float x = scrollPosition_ + static_cast<float>(velocity_);
    for (const auto& page : pages_) {
        page->setPosition({x, 0});
        // Uses the scaled width, so the doubled third page pushes its followers along.
        x += page->width() * page->scale();
    }
}

}  // namespace kvor
