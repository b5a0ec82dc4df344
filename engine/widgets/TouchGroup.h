#pragma once

#include <map>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {

class LayoutButton;
class ScrollView;

/// The widgets of a layout file, by name. It passes touches to its buttons and drag panels, listening
/// at priority 0 and swallowing those it takes; touches may also be handed to it.
class TouchGroup : public Layer {
public:
    TouchGroup();

    /// Null when no widget of this name is a `T`.
    template <class T = Node>
    T* widget(const std::string& name) const {
        return dynamic_cast<T*>(findWidget(name));
    }
    void nameWidget(const std::string& name, Node* widget);

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    Node* findWidget(const std::string& name) const;
    void releaseWidgets(Touch touch);

    std::map<std::string, Weak<Node>> widgets_;
    int touchId_ = 0;
    Weak<LayoutButton> pressedButton_;
    Weak<ScrollView> draggedPanel_;
};

}  // namespace engine
