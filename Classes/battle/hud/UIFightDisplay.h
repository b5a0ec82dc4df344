#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace engine {
class Armature;
class ProgressTimer;
class Scheduler;
}  // namespace engine

namespace kvor {

/// Everything that a battle shows: it owns and registers the layers of the battlefield, the weather, the
/// cards and the effects, and frames them with the life bars, the decks, the choice panel and the buttons.
class UIFightDisplay : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::BattleHud;
    /// The tag of the action that turns `roundPointer`.
    static constexpr int kPointerTurnAction = 1;

    /// Both are lists of animation names, separated by commas. The leaders must be on their fields.
    static Ref<UIFightDisplay> createWithMap(const std::string& map, const std::string& environment);
    UIFightDisplay();
    ~UIFightDisplay() override;
    bool init(const std::string& map, const std::string& environment);

    void onEnter() override;
    void onExit() override;

    // The frame (HudFrame.cpp).

    void setRoundLabel(int round);
    /// Points at the side whose round it is.
    void setRoundPoint(int round);
    /// Lets the side's life bar follow the number that its leader shows.
    void setBloodPercentage(const std::string& side);
    void setHeName(const std::string& name);
    void setCardNum();
    /// Tells the counts of a deck, when the point lies on one.
    void CreateTips_CardNumber(Point touch);
    static void HideTips();

    // The choice panel (HudChoice.cpp).

    static void ShowChooseCard();
    /// Moves the panel and the hand, but not further off the screen.
    void moveChooseBackground(Point delta);
    /// The handle by which the panel is dragged.
    Rect YellowBox() const;

    // The buttons (HudControls.cpp).

    void setx1x2x4MenuEnable(bool enabled);
    /// Starts the quick end.
    void secondSkill();
    /// Both the quick end and automatic play stop, because a replay has caught up with its match.
    void returnToManualPlay();

    bool autoFight = false;            ///< The game chooses the local side's cards.
    bool quickEnd = false;             ///< Turns are applied at once, without animation.
    Node* panelLayer = nullptr;        ///< Holds the choice panel and the cards of the hand.
    Node* chooseBackground = nullptr;  ///< The choice panel.
    Node* roundPointer = nullptr;

private:
    /// The values are those stored in `LocalRecord::fightSpeed`.
    enum class Speed { Normal = 1, Fast = 2, ForcedFast = 4 };

    void buildLayers(const std::string& map);
    void buildWeather(const std::string& environment);
    void playOpening();
    void slideFrameIn();
    void presentLeaders();
    void speedCallback();

    void buildFrame();
    void buildLifeBars();
    void buildNames();
    void buildFieldIcon();

    void buildChoicePanel();
    void playDrawAnimation();
    void startChoiceCountDown();
    void tickChoiceCountDown(float seconds);
    void playRandomHandCard();

    void buildSpeedControl();
    void buildAutoFightToggle();
    void buildPauseButton();
    void restoreSpeed();
    void onSpeed(Speed next);
    /// Also keeps the speed for later battles.
    void chooseSpeed(Speed speed);
    void setPace(Speed speed);
    void onAutoFight();
    void setAutoFight(bool on);
    static void onPause();

    Layer* leftLayer = nullptr;
    Layer* rightLayer = nullptr;
    Sprite* leftFrame = nullptr;
    Label* roundLabel = nullptr;
    Label* heNameLabel = nullptr;
    ProgressTimer* myBloodBar = nullptr;
    ProgressTimer* heBloodBar = nullptr;
    Sprite* ownDeck_ = nullptr;
    Sprite* enemyDeck_ = nullptr;
    int ownDeckCount_ = 0;

    MenuItem* autoFightItem = nullptr;
    MenuItem* speedNormalItem = nullptr;
    MenuItem* speedFastItem = nullptr;
    bool controlsArmed = false;  ///< The opening has finished.

    Label* chooseTimeLabel = nullptr;
    float chooseTimeAcc = 0;
    int chooseTimeLeft = 0;

    std::vector<Armature*> environmentArmatures;
    Ref<Scheduler> effectScheduler;
};

}  // namespace kvor
