#pragma once

#include <cstdint>

#include "core/Engine.h"

namespace kvor {

/// One mail, opened. It is a child of the list of mails.
class UIEmailRead : public Layer {
public:
    static Ref<UIEmailRead> create();
    bool init();

    /// Shows a mail of `mailList`. Reading a new one credits what is attached to it.
    void ShowMail(std::int64_t id);

    void onExit() override;

private:
    void buildLetter();
    void OnBtnBack();
    void OnBtnDelete();
    void OnMessageBoxDeleteConfirm(MenuItem* pressed);

    std::int64_t mailId_ = 0;
};

}  // namespace kvor
