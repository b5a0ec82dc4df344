#pragma once

#include <string>
#include <vector>

#include "core/widgets/ModalLayer.h"

namespace kvor {

enum class EMessageShortage { Energy = 0, Money = 1, Gold = 2 };

/// The tags by which a message box's callback tells the buttons apart, from the left.
enum class BoxButton { First = 1, Second = 2, Third = 3 };

/// What a message box says and does.
struct MessageBoxSpec {
    std::string title;
    std::string text;
    std::vector<std::string> buttons{};  ///< None gives the one "OK" button.
    MenuCallback onButton{};             ///< Receives the pressed button; see `isButton`.
    bool closeButton = false;
};

/// The modal dialog: a title, a text and a row of buttons. Any button removes it.
class CMessageBox : public ModalLayer {
public:
    static Ref<CMessageBox> create(const MessageBoxSpec& spec);
    /// The box for a failed reply. The codes that mean a lost login start a reconnect instead and yield null.
    static Ref<CMessageBox> create(int resultCode, MenuCallback onButton = {});
    static Ref<CMessageBox> createShortage(EMessageShortage kind, MenuCallback onButton);

    explicit CMessageBox(const MessageBoxSpec& spec);

    /// Adds the box to the running scene.
    void showMessage(Ordinal z);
    /// Puts a node at the centre of the frame, and returns the layer that carries it.
    Layer* AddInfo(Node* info);
    /// Resizes the frame, keeping the title and the buttons at its edges.
    void setBoxSize(Size size);

private:
    void buildTexts(const MessageBoxSpec& spec);
    void buildButtons(const MessageBoxSpec& spec);
    void onControlReleased() override;

    Layer* panel_ = nullptr;
    NineSlice* frame_ = nullptr;
    Label* title_ = nullptr;
    Menu* menu_ = nullptr;
};

/// `showMessageBox({.title = text(kWarning), .text = text(kSoldOut)}, ZOrder::Dialog);`
CMessageBox* showMessageBox(const MessageBoxSpec& spec, Ordinal z);
void showShortage(EMessageShortage kind, MenuCallback onButton, Ordinal z);
/// Reports a failed reply above everything else, or reconnects when the code means a lost login.
void showServerError(int resultCode);
void showServerError(int resultCode, Ordinal z, MenuCallback onButton = {});

/// The server-error table's text for a code, or a general one.
std::string serverErrorText(int resultCode);

bool isButton(const MenuItem* pressed, BoxButton button);

}  // namespace kvor
