#pragma once

// How the children of the running scene are stacked, found again and offered touches.

namespace kvor {

enum class ZOrder {
    ArenaPage = -1,
    Page = 0,
    StartScreen = 2,
    BottomBar = 5,
    Popup = 10,
    BattleResult = 10,
    UpperPopup = 50,
    Recharge = 50,
    ChoicePopup = 90,
    CardReveal = 99,
    Dialog = 100,
    MessageBox = 100,
    CardDetail = 100,
    Loading = 100,
    Spinner = 100,
    Tip = 100,
    UpperDialog = 101,
    UpdateProgress = 101,
    Guide = 105,
    Notice = 110,
    ServerError = 200,
    ExitBox = 1001,
};

enum class Tag {
    BattleResult = 16,
    CardDetail = 20,
    LeaderChoice = 31,
    StartScreen = 32,
    AccountDialog = 34,
    Loading = 38,
    Guide = 39,
    Notice = 45,
    TeamPurchase = 46,
    TeamChoice = 49,
    BattleOptions = 52,
    DrawResult = 57,
    CardReveal = 58,
    GuideDriver = 60,
    PvpCountDown = 62,
    ExitBox = 321,
    LevelUp = 9999,
};

/// The lower number is asked first.
enum class TouchPriority {
    ExitBox = -200,
    MessageBox = -151,
    WaitingWindow = -150,
    Guide = -131,
    PopupRowMenu = -131,
    PopupMenu = -130,
    Popup = -129,
    Menu = -128,
    Page = 0,
};

}  // namespace kvor
