#pragma once

#include "collection/team/TeamEditor.h"

namespace kvor {

class StripFrame;

/// Builds the league deck from the league's pool, both kept by `PvpManager`, and uploads it when it leaves.
class PvpCardManage : public TeamEditor {
public:
    static Ref<PvpCardManage> create();
    bool init();

    void onExit() override;

private:
    void OnScreenOKCallBack(int choice);

    CardList teamCards() const override;
    CardList collectSpareCards() override;
    void joinTeam(card& joining) override;
    void leaveTeam(card& leaving) override;
    void exchange(card& joining, card& leaving) override;
    void bringCopiesForward(card& moved) override;

    StripFrame* frame_ = nullptr;
};

}  // namespace kvor
