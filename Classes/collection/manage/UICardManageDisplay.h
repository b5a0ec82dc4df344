#pragma once

#include <map>
#include <optional>

#include "cards/CardNotMeetScreening.h"
#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

class StripFrame;

enum class ProduceTab { Upgrade = 1, Composition = 2, Sale = 3 };

/// The hub of card management: its tabs, filters, scroll arrows and card counter. Its pages stand beside it
/// in the scene, one at a time. It uploads the teams when it leaves.
class UICardManageDisplay : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::CardManagement;

    static Ref<UICardManageDisplay> create();
    bool init();

    void formationMenuCallBack();
    /// Opens the page named by `produceTab`.
    void menuProduceCallBack();
    void onBtnUpgrate();
    void onBtnCompose();
    void onBtnSell();

    /// Shows the filters after they have been reset.
    void ResetAllSort();
    void reloadCardCount();
    /// The frame of the card strip, for which the composition page has no use.
    void setUserCardsVisible(bool visible);
    void moveCards(float distance);

    void update(float seconds) override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    void onExit() override;

    ProduceTab produceTab = ProduceTab::Upgrade;

private:
    void buildStripFrame();
    void buildTabs();
    void buildProduceMenu();

    void selectTab(MenuItem& tab);
    void selectProduceButton(ProduceTab chosen);
    void menuBackCallBack();
    void screeningCallBack(ScreeningType opened);
    void ScreeningOKCallBack(int choice);
    /// 0 beside the arrows.
    static float arrowSpeedAt(Point world);

    StripFrame* stripFrame_ = nullptr;
    Label* counter_ = nullptr;
    NineSlice* sideFrame_ = nullptr;
    MenuItem* formationTab_ = nullptr;
    MenuItem* workshopTab_ = nullptr;
    Sprite* tabMarker_ = nullptr;
    Menu* produceMenu_ = nullptr;
    std::map<ProduceTab, MenuItem*> produceButtons_;
    std::size_t countedCards_ = 0;
    std::optional<int> arrowTouch_;
    float scrollSpeed_ = 0;
};

}  // namespace kvor
