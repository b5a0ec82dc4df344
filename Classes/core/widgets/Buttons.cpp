/*
 * Builds menu buttons out of pictures and, if wanted, a caption. The variants that take a
 * `ButtonArt` differ in the node they make for each picture, which they hand to `assemble` as a
 * lambda. The sinking button instead uses one picture twice, at two heights. A caption goes on
 * last, because its place and its width limit come from the finished button's size.
 */
#include "core/widgets/Buttons.h"

namespace kvor {
namespace {

constexpr float kCaptionMargin = 8;

/// Builds the three images with `makeImage`, which takes a picture's name.
Ref<MenuItem> assemble(const ButtonArt& art, MenuCallback callback, const auto& makeImage) {
    // A node of its own even when it shows the normal picture, so that darkening it leaves the
    // normal image as it is.
    const Ref<Node> disabled = makeImage(art.disabled ? art.disabled : art.normal);
    if (!art.disabled)
        disabled->setColor(kDimmed);
    return MenuItem::create(makeImage(art.normal), makeImage(art.pressed), disabled, std::move(callback));
}

}  // namespace

Ref<MenuItem> makeButton(const ButtonArt& art, MenuCallback callback) {
    return assemble(art, std::move(callback), [](const char* picture) { return Sprite::create(picture); });
}

Ref<MenuItem> makeButton(const ButtonArt& art, const Caption& caption, MenuCallback callback) {
    auto button = makeButton(art, std::move(callback));
    addCaption(*button, caption);
    return button;
}

Ref<MenuItem> makeStretchedButton(const ButtonArt& art, Size size, MenuCallback callback) {
    return assemble(art, std::move(callback),
                    [size](const char* picture) { return NineSlice::create(picture, {}, size); });
}

Ref<MenuItem> makePaddedButton(const ButtonArt& art, Size extra, MenuCallback callback) {
    return assemble(art, std::move(callback), [extra](const char* picture) {
        const auto sprite = Sprite::create(picture);
        auto area = Node::create();
        // An `extra` of 20 x 10 around a picture of 80 x 40 gives an area of 100 x 50 with the
        // picture centred at (50, 25).
        area->setContentSize({sprite->width() + extra.width, sprite->height() + extra.height});
        // `assemble` dims the outer node, which draws nothing itself; the colour has to cascade to
        // reach the sprite.
        area->setCascadeColor(true);
        area->add(sprite, {.at = area->contentSize().centre()});
        return area;
    });
}

Ref<MenuItem> makeSinkingButton(const std::string& picture, MenuCallback callback) {
    auto button = make<MenuItem>();
    button->setCallback(std::move(callback));
    setSinkingPicture(*button, picture);
    return button;
}

void setSinkingPicture(MenuItem& button, const std::string& picture, Shade shade) {
    const auto normal = Sprite::create(picture);
    const auto sunk = Sprite::create(picture);
    for (Sprite* image : {normal.get(), sunk.get()})
        image->setGrey(shade == Shade::Grey);
    button.setNormalImage(normal);
    button.setPressedImage(sunk);
    // Relative to where the sprite stands once it is the pressed image, so a position given to it
    // there is kept.
    sunk->setPosition(sunk->position() + kSinking);
}

Label* addCaption(Node& button, const Caption& caption) {
    const auto label = Label::create(caption.text, caption.fontSize);
    // A button 100 wide leaves 84 for the text; below 16 the limit is 0 instead of negative.
    label->setMaxWidth(std::max(button.width() - 2 * kCaptionMargin, 0.f));
    return button.add(label,
                      {.at = button.contentSize().centre() + caption.offset, .color = caption.color, .z = 1});
}

}  // namespace kvor
