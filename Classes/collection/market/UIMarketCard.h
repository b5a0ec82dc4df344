#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/widgets/TableView.h"

namespace kvor {

class CCard;

/// A card that the shop sells once to each player, for whichever of its prices are above 0.
struct TCardShop {
    int cardId = 0;
    int level = 0;  ///< The player level at which it goes on sale.
    int moneyPrice = 0;
    int goldPrice = 0;
    int fragmentPrice = 0;
    int bought = 0;
};

/// The market's card shop: the cards on sale, and those of the next level.
class UIMarketCard : public Layer, private TableSource {
public:
    static Ref<UIMarketCard> create();
    bool init();
    void onExit() override;

    /// Takes the server's text of what this account has bought: ids, each with a separator and one digit.
    static void InitData(const std::string& cards);
    /// Whether the shop is worth recommending after a defeat.
    static bool IsHaveCardSale();
    /// Hands over the card that was ordered, whether or not the page is still open.
    static void BuyCardSuccess();

private:
    static void LoadXml();

    void _initArrays();
    void refreshRows();
    Ref<Node> _createButton(const TCardShop& row);
    void onUpdate();
    void showNextFace();
    void guardButtons();
    static void onBtnBuy(const TCardShop& row);

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView& table) override;
    Ref<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableCell& cell, Point inCell) override;

    /// Everything the shop ever sells, in the order of its file.
    static inline std::vector<TCardShop> m_VecTCardShop;
    static inline int buyingCardId = 0;

    std::vector<TCardShop> rows_;
    TableView* tableView_ = nullptr;
    std::deque<Weak<CCard>> pendingFaces_;  ///< Still without their photo.
};

}  // namespace kvor
