#pragma once

#include "collection/handbook/CardCatalogue.h"

namespace kvor {

/// The handbook of all cards; those that the player has never had are grey. It is a child of the "other" page.
class ArmyGuide : public CardCatalogue {
public:
    static Ref<ArmyGuide> create();
    bool init();

private:
    void OnBtnBack() override;
};

}  // namespace kvor
