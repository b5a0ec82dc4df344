#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/result/BattleRewards.h"
#include "cards/CardTypes.h"
#include "core/ScreenKey.h"
#include "core/widgets/ModalLayer.h"

namespace kvor {

/// The result screen of a battle, and the way out of every battle. It builds itself up piece by piece;
/// a tap skips that, and the next one leaves. It puts the cards that were won into the collection.
class UIFightEnd : public ModalLayer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::BattleResult;

    /// A picture inside an advice text.
    struct TIconInfo {
        Point pos;  ///< From the text's top-left corner.
        std::string path;
    };

    static Ref<UIFightEnd> create();
    /// Fills a new screen, lays it over the battle and registers it.
    static void show(const BattleRewards& rewards, bool rankRose = false);
    UIFightEnd();
    ~UIFightEnd() override;
    bool init();

    /// Call it before `InitData`.
    void SetIsRankLvUp(bool rankRose) { isRankLvUp = rankRose; }
    bool InitData(const BattleRewards& rewards);
    bool isBuildingUp() const { return actionNum > 0; }
    /// Clears the battle away and opens the page it came from. The screen need not have been shown.
    void Quit();

    /// Takes the markup ("<br>", "[picture]") out of an advice text and tells where the pictures go.
    static std::vector<TIconInfo> _analysisGuide(std::string& advice);

    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;

private:
    // The pieces, from the top down (ResultContent.cpp, ResultAdvice.cpp).

    void _WinLose();
    void _Common();
    void _Star(int stars);
    void _Reward(const BattleRewards& rewards, int stars);
    void _Cards(const std::vector<std::string>& cardIds);
    void _Fragment(const std::vector<std::string>& entries);
    void _Strategy();
    void _createGuide(std::string advice);

    void addStreakLine(Node& panel);
    void addRewardLine(const char* icon, int amount, int tag);
    void addArenaLine(Node& panel);
    Node* addArenaLabel(Node& panel, float panelDrop, const std::string& line);
    void addHonourIcon(float x);
    void addStarHint();
    /// Moves the layout down, and the next entrance later.
    void advance(float distance, float seconds);
    /// Adds a node centred at `layoutY`, which fades in at `layoutDelay`.
    Node* addFading(const Ref<Node>& node, int tag, Point anchor = Anchor::Centre);

    // Their entrances.

    enum class Approach { Direct, FromTheLeft };

    void runAction_FadeIn(Node& node, float delay);
    void runAction_MoveTo(Node& node, float delay, Point from, Approach approach);
    void runAction_CardsAppear(card& gained, float delay);
    void actionAppearCallBack(const card& gained);
    /// Runs an entrance that ends with the node as it is now, and which a tap can skip.
    void addEntrance(Node& node, const Ref<Action>& entrance);
    void finishAllActions();
    void onBackgroundTapped(const Touch& touch) override;

    // Leaving (ResultExit.cpp).

    void ReturnToPage() const;
    void animateGains(Node* page, int cornerTag) const;

    bool isRankLvUp = false;
    bool isFirstClear = false;
    bool touchOnCard = false;
    int actionNum = 0;  ///< Entrances still running.
    float layoutY = 0;
    float layoutDelay = 0;
    int moneyGained = 0;
    LevelChange levelInfo;
    CardArray rewardCards;
    std::vector<std::function<void()>> finishers_;
};

}  // namespace kvor
