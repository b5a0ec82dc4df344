#pragma once

#include <string>

#include "core/Engine.h"

namespace kvor {

/// The pictures of a button. Without one for the disabled state, the normal picture is shown darkened.
struct ButtonArt {
    const char* normal;
    const char* pressed;
    const char* disabled = nullptr;
};

inline constexpr ButtonArt kPrimaryButton{"1c015_1a.png", "1c015_1b.png"};
inline constexpr ButtonArt kSecondaryButton{"1c015_2a.png", "1c015_2b.png"};
inline constexpr ButtonArt kCloseButton{"1a026_1a.png", "1a026_2a.png"};

/// The tint of what is disabled or not owned.
inline constexpr Color kDimmed{100, 100, 100};

struct Caption {
    std::string text;
    float fontSize = 24;
    Color color = Colors::White;
    Point offset{};  ///< From the button's centre.
};

/// `menu->add(makeButton(kPrimaryButton, {text(kSend), 20}, {this, &Chat::onSend}), {.at = {80, 40}});`
Ref<MenuItem> makeButton(const ButtonArt& art, const Caption& caption, MenuCallback callback);
Ref<MenuItem> makeButton(const ButtonArt& art, MenuCallback callback);

/// A button whose pictures are stretched as nine-slices.
Ref<MenuItem> makeStretchedButton(const ButtonArt& art, Size size, MenuCallback callback);

/// A button whose touch area is larger than its pictures by `extra`; the pictures stay in the middle.
Ref<MenuItem> makePaddedButton(const ButtonArt& art, Size extra, MenuCallback callback);

/// How far the picture of a sinking button moves while it is pressed.
inline constexpr Point kSinking{0, -2};

enum class Shade { Colour, Grey };

/// A button of one picture, which sinks a little when pressed.
Ref<MenuItem> makeSinkingButton(const std::string& picture, MenuCallback callback);
void setSinkingPicture(MenuItem& button, const std::string& picture, Shade shade = Shade::Colour);

/// Centres a label on the button; a text too long for the button is drawn smaller.
Label* addCaption(Node& button, const Caption& caption);

}  // namespace kvor
