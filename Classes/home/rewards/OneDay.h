#pragma once

#include "core/Engine.h"

namespace kvor {

enum class eDayState { SignedEarlier = 0, SignedToday = 1, Due = 2, Later = 3 };

/// A day of the attendance calendar.
struct TDayGain {
    enum class Type { Money = 0, Fragments = 1, Card = 2, Gold = 3 };

    int day = 0;  ///< From 1.
    Type type = Type::Money;
    eDayState state = eDayState::Later;
    int amount = 0;  ///< Or the card's id.
};

/// A day's cell in the calendar, anchored at its centre. The calendar takes its touches.
class OneDay : public Node {
public:
    static constexpr Size kSize{105, 95};

    /// The cell whose reward has been asked for.
    static inline Weak<OneDay> pNet;

    static Ref<OneDay> create(const TDayGain& gain);
    explicit OneDay(const TDayGain& gain);

    void setState(eDayState state);
    void setSelected(bool selected);
    /// Signs the day if it is due, and otherwise says which day it is.
    void Clicked();
    /// Shows the player what the day has brought.
    void GetGain() const;

private:
    void addGlow();
    void ShowInfo() const;

    TDayGain gain_;
    Sprite* picture_;
    Sprite* signedMark_;
    Node* mask_;
};

}  // namespace kvor
