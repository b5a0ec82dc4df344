/*
 * Passes back and menu presses to listening layers through broadcast, and typed text to the
 * receiver in focus. Without a focus, typing is dropped.
 */
#include "engine/input/KeyDispatcher.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/scene/Layer.h"

namespace engine {

TextReceiver::~TextReceiver() {
    if (keyDispatcher().focus_ == this)
        keyDispatcher().focus_ = nullptr;
}

void KeyDispatcher::pressBack() {
    broadcast(&Layer::keyBackClicked);
}

void KeyDispatcher::pressMenu() {
    broadcast(&Layer::keyMenuClicked);
}

void KeyDispatcher::broadcast(void (Layer::*handler)()) {
    // A handler may add or remove layers, so the loop walks a copy and checks the live list before
    // calling; a layer added meanwhile waits for the next press.
    const std::vector<Weak<Layer>> present = listeners_;
    for (Layer* layer : present) {
        if (layer && std::find(listeners_.begin(), listeners_.end(), layer) != listeners_.end())
            (layer->*handler)();
    }
}

void KeyDispatcher::type(const std::string& text) {
    if (focus_)
        focus_->insertText(text);
}

void KeyDispatcher::pressBackspace() {
    if (focus_)
        focus_->deleteBackward();
}

void KeyDispatcher::setFocus(TextReceiver* receiver) {
    // The focus changes before focusLost runs, so a receiver that asks for it there sees the new
    // one.
    TextReceiver* former = std::exchange(focus_, receiver);
    if (former && former != receiver)
        former->focusLost();
}

void KeyDispatcher::add(Layer& layer) {
    // Adding again moves the layer to the end instead of listing it twice.
    remove(layer);
    listeners_.emplace_back(&layer);
}

void KeyDispatcher::remove(const Layer& layer) {
    std::erase(listeners_, &layer);
}

KeyDispatcher& keyDispatcher() {
    return immortal<KeyDispatcher>();
}

}  // namespace engine
