/*
 * Holds up to three images as child nodes and shows one of them according to the enabled and
 * selected flags. Every change of a flag or an image ends in one method that works out the visible
 * image anew, so the setters may be called in any order. Touches are not handled here: the owner
 * selects and activates the item.
 */
#include "engine/widgets/MenuItem.h"

#include "engine/scene/Sprite.h"

namespace engine {

Ref<MenuItem> MenuItem::create(Node* normal, Node* pressed, MenuCallback callback) {
    return create(normal, pressed, nullptr, std::move(callback));
}

Ref<MenuItem> MenuItem::create(Node* normal, Node* pressed, Node* disabled, MenuCallback callback) {
    auto item = make<MenuItem>();
    item->setNormalImage(normal);
    item->setPressedImage(pressed);
    item->setDisabledImage(disabled);
    item->setCallback(std::move(callback));
    return item;
}

Ref<MenuItem> MenuItem::create(const std::string& normal, const std::string& pressed, MenuCallback callback) {
    // An empty name means no pressed image, so the normal one stays visible during a press.
    return create(Sprite::create(normal), pressed.empty() ? nullptr : Sprite::create(pressed), std::move(callback));
}

MenuItem::MenuItem() {
    setAnchor(Anchor::Centre);
    setCascadeOpacity(true);
}

bool MenuItem::isEnabled() const {
    return enabled_;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showCurrentImage();
}

bool MenuItem::isSelected() const {
    return selected_;
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showCurrentImage();
}

void MenuItem::activate() {
    if (enabled_)
        callback_(this);
}

void MenuItem::setCallback(MenuCallback callback) {
    callback_ = std::move(callback);
}

Node* MenuItem::normalImage() const {
    return normal_;
}

Node* MenuItem::pressedImage() const {
    return pressed_;
}

Node* MenuItem::disabledImage() const {
    return disabled_;
}

void MenuItem::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Only the normal image sets the size. Removing it keeps the former size.
    if (image)
        setContentSize(image->contentSize());
}

void MenuItem::setPressedImage(Node* image) {
    replaceImage(pressed_, image);
}

void MenuItem::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    // The images are tinted one by one, rather than through all children, to leave a caption in
    // its own colour.
    for (Node* image : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (image)
            image->setColor(color);
    }
}

void MenuItem::replaceImage(Ref<Node>& slot, Node* image) {
    // The slot takes the new image before the comparison below, so the former node is removed only
    // if no other state still uses it. With one node as normal and pressed image, replacing the
    // pressed one leaves the node in place. The local reference keeps it alive until the removal
    // is done.
    const Ref<Node> former = std::exchange(slot, image);
    // One node may serve for several states.
    if (former && former != normal_ && former != pressed_ && former != disabled_)
        removeChild(former);
    // An image that already serves another state is a child by now and must not be added twice.
    if (image && image->parent() != this) {
        // A replacement must not cover a caption that was added in the meantime.
        place(image, {.anchor = Anchor::BottomLeft, .z = former ? -1 : 0});
    }
    showCurrentImage();
}

void MenuItem::showCurrentImage() {
    Node* current = normal_;
    // The disabled image goes before the pressed one. A disabled item that has no such image can
    // still show its pressed look.
    if (!enabled_ && disabled_)
        current = disabled_;
    else if (selected_ && pressed_)
        current = pressed_;

    for (Node* image : {normal_.get(), pressed_.get(), disabled_.get()}) {
        // Comparing nodes rather than slots keeps a shared image visible, whichever of its states
        // is current.
        if (image)
            image->setVisible(image == current);
    }
}

}  // namespace engine
