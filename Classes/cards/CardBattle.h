#pragma once

#include <array>
#include <initializer_list>

#include "cards/CardArrayBase.h"
#include "engine/base/Geometry.h"

namespace kvor {

/// Cards kept in one row for each kind: a team, a battle deck or a side's field. Dead cards keep their
/// place until the battle takes them out.
class CardBattle : public CardArrayBase {
public:
    static constexpr float kFieldScale = 0.33f;
    static constexpr float kLeaderScale = 0.36f;

    /// Appends the card to the row of its kind.
    void add(card* added) override;
    /// The leader cannot be taken this way.
    engine::Ref<card> remove(float x, float y) override;
    void removeCard(const card* removed);
    /// The first card with the id, dead or alive.
    void removeCard(int cardId);
    /// Hides and takes out every card of a `CardKind`.
    void removeCardByType(int kind);
    /// Takes every card out and leaves the faces alone.
    void clear();

    const CardArray& getCardArrayByType(CardType type) const;
    /// Null outside the row.
    card* getCardByTypeAndIndex(CardType type, int index) const;
    card* leader() const { return getCardByTypeAndIndex(CardType::Leader, 0); }
    card* unit(int index) const { return getCardByTypeAndIndex(CardType::Unit, index); }
    int countOfCard(CardType type) const;
    int size() const;
    /// In the row of its kind; -1 when the card is not here.
    int indexOf(const card& wanted) const;
    /// Leader, units, forts, tactics.
    CardList getAllCard() const;
    /// In the order of `getAllCard`, whatever the order of the types.
    CardList getMoreCardByTypeSet(std::initializer_list<CardType> types) const;
    CardList cardsWithoutLeader() const;
    /// A copy of the card that its side has not played yet.
    card* getCardByID(int cardId) const;
    int numOfCardUnder3Star() const;

    /// As a team in the editor or as the own field, according to `GlobalData::battleLayout`.
    void Show() override;
    void ShowEnemy();
    void Hide() override;
    /// Where the next card of a `CardKind` will stand on this field, which must hold its leader.
    engine::Point lastPoint(int kind) const;
    /// Slides the cards of both fields into the gaps, and counts the slides in `GlobalData::movingCards`.
    static void aliveMovePosition(float delay);

private:
    static void cardMoveCallBack();
    void showAsTeam();
    void showAsOwnField();

    std::array<CardArray, 4> kindArrays_;
};

}  // namespace kvor
