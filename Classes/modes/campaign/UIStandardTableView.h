#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The strip of campaign chapters.
class UIStandardTableView : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Chapters;

    static Ref<UIStandardTableView> create();
    bool init();

    void ShowChapter(int chapter);
};

}  // namespace kvor
