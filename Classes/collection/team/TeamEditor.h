#pragma once

#include "collection/strip/CardStripPage.h"

namespace kvor {

/// Base of the pages that build a team of a leader and ten cards from a strip of spare ones. It holds the
/// layout and the team's rules; a subclass says where the team and the spare cards are kept.
class TeamEditor : public CardStripPage {
public:
    void refreshCardArray() override;
    /// Shows another team after `curTeam` has been set to it.
    void refreshTeam(int newTeam);
    /// The id of the team's card of that unique group, or 0.
    int IsHaveSameUniqueCard(int unique) const;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;

protected:
    /// Resets the filters, lays the page out and fills it.
    void buildEditor();

    virtual CardList teamCards() const = 0;
    /// The cards that could join, before filtering.
    virtual CardList collectSpareCards() = 0;
    virtual void joinTeam(card& joining) = 0;
    virtual void leaveTeam(card& leaving) = 0;
    /// Both at once, for a full team: the leaving card takes the other's place among the spare ones.
    virtual void exchange(card& joining, card& leaving) = 0;
    /// Moves the spare copies of a card to the end of their list, which is the start of the strip.
    virtual void bringCopiesForward(card& moved) = 0;

private:
    void buildSlots();
    void buildTeamButton();
    void initCardArray();
    void showField();
    void onBtnTeamSelect();

    CardList areaCards() const override;
    void onDroppedOnArea(card& dropped, Point at) override;
    bool liftFromArea(card& lifted) override;
    void onDroppedOnStrip(card& dropped) override;
    void onLeftInArea(card& dropped) override;
    bool allowsCardDetail() const override;

    card* leader() const;
    bool isFull() const;
    bool doCardMoveUserActive2BattleFieldSrc(card& joining, card* target);
    void doCardMoveBattleFieldSrc2UserActive(card& leaving);
    void addLeader(card& joining);
    bool swapIntoFullTeam(card& joining, card* target);
    bool addUnlessUnique(card& joining);

    CardArray field_;  ///< The team in the order shown, which is that of joining until the next refresh.
    Sprite* leaderFrame_ = nullptr;
    Label* teamLabel_ = nullptr;
    Sprite* teamArrow_ = nullptr;
    bool swipePossible_ = false;
};

}  // namespace kvor
