#pragma once

#include <map>

#include "cards/CardTypes.h"

namespace kvor {

enum class ScreeningType { Kind = 0, Star = 1, Country = 2, Sort = 3 };

/// The cards that the filters of card management keep out of a list, by the filter that did it.
class CardNotMeetScreening {
public:
    void addObject(card* excluded, ScreeningType filter);
    /// Null when the filter has excluded nothing.
    const CardArray* arrayForKey(ScreeningType filter) const;
    CardList allElements() const;
    void removeObjectForKey(ScreeningType filter);
    void removeCard(const card* removed);
    void removeAllObjects();
    /// Records a card that returns to the list when one like it is excluded; answers whether it did.
    bool CardIsNeedScreening(card* returning);

private:
    std::map<ScreeningType, CardArray> excluded_;
};

}  // namespace kvor
