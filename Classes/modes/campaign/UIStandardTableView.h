#pragma once

#include <optional>

#include "core/Engine.h"
#include "core/ScreenKey.h"
#include "engine/widgets/TableView.h"

namespace kvor {

class CornerInfo;

/// The strip of the chapters that the player has reached, above the mission list. Chapter i is area i + 1.
class UIStandardTableView : public Layer, public TableSource {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Chapters;
    static constexpr int kCornerTag = 105;

    static Ref<UIStandardTableView> create();
    bool init();

    /// Scrolls to the chapter and chooses it.
    void ShowChapter(int chapter);
    /// Marks the area whose reward has been claimed, and goes on to the next if it has been reached.
    void showChapterAfter(int areaId);
    CornerInfo& corner() const;

    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    static int initCellNum();
    bool scrolls() const;
    void chooseChapter(int chapter);
    void light(int chapter, bool lit) const;
    void cancelPress();

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouchBegan(TableCell& cell, Point inCell) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;

    TableView* table_ = nullptr;
    int chapterCount_ = 0;
    std::optional<int> pressedChapter_;
};

}  // namespace kvor
