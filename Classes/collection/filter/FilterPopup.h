#pragma once

#include "collection/filter/CardFilter.h"
#include "core/widgets/ModalLayer.h"

namespace kvor {

/// Base of the popups that offer the choices of one filter. A choice closes it, as does a touch beside them.
class FilterPopup : public ModalLayer {
public:
    explicit FilterPopup(Ordinal touchPriority);

    /// The veil goes on covering the whole window.
    void setPosition(Point position) override;
    void onExit() override;

protected:
    static constexpr float kSpacing = 90;

    /// The six star or country choices, from `first` to the right. `onChoice` receives a `ScreeningMenuTag`.
    void addRow(ScreeningType type, Point first, const Callback<int>& onChoice);
    void addChoice(int choice, const std::string& picture, Point at, const Callback<int>& onChoice);

private:
    void addButton(int choice, const std::string& picture, Node* pressed, Point at, const Callback<int>& onChoice);
    void onBackgroundTapped(const Touch& touch) override;

    LayerColor* veil_;
    Menu* menu_;
};

}  // namespace kvor
