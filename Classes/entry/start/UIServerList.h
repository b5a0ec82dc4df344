#pragma once

#include "core/Engine.h"
#include "engine/widgets/TableView.h"

namespace kvor {

struct ServerListMode;

/// The start screen's chooser of the game server. The choice goes into `GlobalData` at once.
class UIServerList : public Layer, public TableSource {
public:
    static Ref<UIServerList> create();
    bool init();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    void buildCurrentButton();
    void buildLastServerPanel(const ServerListMode& server);
    void buildList();

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouchBegan(TableCell& cell, Point inCell) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;

    void TouchToSelectCallback();
    void setOpen(bool open);
    void setTouchMenuContent(const ServerListMode& server);
    void removeRowHighlight();

    std::vector<Ref<ServerListMode>> servers_;  ///< In the order of the rows.
    Menu* menu_ = nullptr;
    MenuItem* currentButton_ = nullptr;
    Node* currentCaption_ = nullptr;
    Node* lastServerPanel_ = nullptr;
    Node* listPanel_ = nullptr;
    TableView* table_ = nullptr;
    Weak<Node> rowHighlight_;
    bool menuTouched_ = false;
    bool listTouched_ = false;
};

}  // namespace kvor
