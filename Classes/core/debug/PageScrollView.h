#pragma once

#include <vector>

#include "core/Engine.h"

namespace kvor {

/// An experimental carousel: a row of pages that a finger flings sideways. No shipped screen shows it.
class PageScrollView : public Layer {
public:
    static Ref<PageScrollView> createWithPages(const std::vector<Ref<Sprite>>& pages, float width);
    PageScrollView(const std::vector<Ref<Sprite>>& pages, float width);

    void update(float seconds) override;
    bool ccTouchBegan(const Touch& /*touch*/) override { return true; }
    void ccTouchMoved(const Touch& touch) override;

private:
    void updatePages();

    std::vector<Ref<Sprite>> pages_;
    float scrollPosition_;
    int velocity_ = 0;  ///< Points per frame.
};

}  // namespace kvor
