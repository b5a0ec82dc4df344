#pragma once

#include "core/SceneOrder.h"
#include "core/widgets/ModalLayer.h"

namespace engine {
class TextField;
}

namespace kvor {

/// Base of the account server's dialogs: a titled panel with buttons and text fields, which are all placed
/// by their offset from its centre.
class AccountDialog : public ModalLayer {
public:
    enum class Entry { Plain, Secret };

    AccountDialog(TouchPriority priority, Size panelSize);

    bool ccTouchBegan(const Touch& touch) override;

protected:
    static constexpr Size kFormSize{600, 400};

    Label* addLabel(const Ref<Label>& label, Point offset);
    void addButton(const Ref<MenuItem>& button, Point offset);
    /// A form's title and its close button.
    void addFormHeader(int titleText);
    void addFormButton(int captionText, Point offset, MenuCallback callback);
    TextField* addField(int placeholderText, Point offset, Entry entry);

private:
    void onBackgroundTapped(const Touch& touch) override;
    TextField* fieldAt(Point location) const;

    Layer* content_ = nullptr;
    Menu* menu_ = nullptr;
    std::vector<TextField*> fields_;
    bool touchBeganInField_ = false;
};

/// The dialogs share one place on the running scene, so a new one replaces the open one.
void showAccountDialog(AccountDialog* dialog, ZOrder z);
void closeAccountDialog();

}  // namespace kvor
