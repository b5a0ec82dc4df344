#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem;
using MenuCallback = Callback<MenuItem*>;

/// A button of a `Menu`, anchored at its centre and as large as its normal image.
class MenuItem : public Node {
public:
    /// Without a pressed or disabled image the normal one stays.
    static Ref<MenuItem> create(Node* normal, Node* pressed, MenuCallback callback);
    static Ref<MenuItem> create(Node* normal, Node* pressed, Node* disabled, MenuCallback callback);
    static Ref<MenuItem> create(const std::string& normal, const std::string& pressed, MenuCallback callback);
    MenuItem();

    bool isEnabled() const;
    virtual void setEnabled(bool enabled);
    bool isSelected() const;
    /// Shows the pressed or the normal image.
    virtual void setSelected(bool selected);
    /// Runs the callback, unless the item is disabled.
    virtual void activate();
    void setCallback(MenuCallback callback);

    Node* normalImage() const;
    Node* pressedImage() const;
    Node* disabledImage() const;
    void setNormalImage(Node* image);
    void setPressedImage(Node* image);
    void setDisabledImage(Node* image);

    /// Tints the three images but not a caption. Opacity reaches all children.
    void setColor(Color color) override;

private:
    void replaceImage(Ref<Node>& slot, Node* image);
    void showCurrentImage();

    Ref<Node> normal_;
    Ref<Node> pressed_;
    Ref<Node> disabled_;
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
