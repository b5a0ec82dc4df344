#pragma once

#include <set>
#include <string>

#include "collection/handbook/CardCatalogue.h"

namespace kvor {

/// The cards of the league's season. It shows the stored list at once and asks the server for a newer one.
class PvpArmyGuide : public CardCatalogue {
public:
    static constexpr auto kCardsSetting = "Pvp_Base_Card";
    static constexpr auto kSeasonSetting = "quarter";

    static Ref<PvpArmyGuide> create();
    bool init();

    /// Takes and stores a list of card ids separated by "|".
    void getBaseCard(const std::string& ids);
    /// Shows the list taken last.
    void OnReceiveData();

    void onExit() override;

private:
    void _initArrays();
    void OnBtnBack() override;

    std::set<int> baseCards_;
};

}  // namespace kvor
