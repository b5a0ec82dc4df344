/*
 * Lays choice buttons over a dimmed window and reports the tapped one. addRow and addChoice both
 * end in addButton, which ties a button to its choice, the caller's callback and the closing of
 * the popup. The pictures are loaded in the constructor and released in onExit.
 */
#include "collection/filter/FilterPopup.h"

#include "core/GlobalData.h"
#include "core/widgets/Buttons.h"

namespace kvor {
namespace {

constexpr int kVeilOpacity = 150;
constexpr int kRowLength = 6;
constexpr int kAllPictureNumber = 6;
constexpr ButtonArt kStarButton{"1d017a.png", "1d017b.png"};
constexpr auto kPressedGlow = "1d015_1b.png";

}  // namespace

FilterPopup::FilterPopup(Ordinal touchPriority)
    : ModalLayer(touchPriority), veil_(dim(kVeilOpacity)), menu_(addMenu(*this)) {
    GlobalData::LoadResources(eResources::CardFilters);
}

void FilterPopup::setPosition(Point position) {
    ModalLayer::setPosition(position);
    // The veil's offset cancels the popup's: a popup moved to (50, 20) puts it at (-50, -20).
    veil_->setPosition(-position);
}

void FilterPopup::onExit() {
    GlobalData::RemoveResources(eResources::CardFilters);
    ModalLayer::onExit();
}

void FilterPopup::addRow(ScreeningType type, Point first, const Callback<int>& onChoice) {
    for (int value = 0; value < kRowLength; ++value) {
        const int choice = neutralChoice(type) + value;
        // The neutral choice comes first but has the last picture: values 0 to 5 use pictures 6,
        // 1, 2, 3, 4, 5.
        const int number = value == 0 ? kAllPictureNumber : value;
        const Point at = first + Point{kSpacing * value, 0};
        if (type == ScreeningType::Star) {
            // This picture is a child of the popup, so the button's normal and pressed states
            // share it.
            add(Sprite::create(format("1d017_%d.png", number)), {.at = at, .z = 1});
            addButton(choice, kStarButton.normal, Sprite::create(kStarButton.pressed), at, onChoice);
        } else {
            addChoice(choice, format("1d015_%da.png", number), at, onChoice);
        }
    }
}

void FilterPopup::addChoice(int choice, const std::string& picture, Point at, const Callback<int>& onChoice) {
    const auto pressed = Sprite::create(kPressedGlow);
    pressed->add(Sprite::create(picture), {.at = pressed->contentSize().centre() + kSinking});
    addButton(choice, picture, pressed, at, onChoice);
}

void FilterPopup::addButton(int choice, const std::string& picture, Node* pressed, Point at,
                            const Callback<int>& onChoice) {
    // The callback is copied, because the caller's reference may be gone by the time of a tap. It
    // runs before close, while the popup is still in place.
    const auto choose = [this, onChoice, choice] {
        onChoice(choice);
        close();
    };
    menu_->add(MenuItem::create(Sprite::create(picture), pressed, {this, choose}), {.at = at, .tag = choice});
}

void FilterPopup::onBackgroundTapped(const Touch& /*touch*/) {
    // No callback runs, so the filter keeps its present choice.
    close();
}

}  // namespace kvor
