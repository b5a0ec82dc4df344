/*
 * Builds the common frame of the sweep popups, loading the sweep pictures first and freeing them
 * again when the close button is used.
 */
#include "modes/sweep/SweepPanel.h"

#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"

namespace kvor {
namespace {

constexpr int kDimming = 200;
constexpr Rect kPlateStretch{160, 70, 10, 5};
constexpr Size kClosePadding{50, 50};
constexpr Point kCloseInset{8, 2};

}  // namespace

SweepPanel::SweepPanel(Size size, Point centre, Ordinal touchPriority) : ModalLayer(touchPriority) {
    GlobalData::LoadResources(eResources::Sweep);
    dim(kDimming);
    panel = add(Layer::create());
    plate = panel->add(NineSlice::create("gg_bg0.png", kPlateStretch, size), {.at = centre});
    menu = addMenu(*panel, {}, Forward::OnRelease);

    MenuItem* close = menu->add(makePaddedButton(kCloseButton, kClosePadding, {this, &SweepPanel::OnClose}));
    // Half the padding (25, 25) less the inset (8, 2) shifts the button by (17, 23) from where its
    // padded box would sit flush in the plate's corner.
    close->setPosition(centre + size.centre() - close->contentSize().centre() - kCloseInset +
                       kClosePadding.centre());
    bounceIn(*panel);
}

void SweepPanel::OnClose() {
    close();
    GlobalData::RemoveResources(eResources::Sweep);
}

}  // namespace kvor
