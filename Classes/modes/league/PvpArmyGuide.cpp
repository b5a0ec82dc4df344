/*
 * Lists the season's cards from ids kept in the user defaults, then asks the server for its list.
 * A newer list goes in through getBaseCard, and OnReceiveData must follow to show it.
 */
#include "modes/league/PvpArmyGuide.h"

#include "core/GlobalData.h"
#include "engine/io/UserDefaults.h"
#include "modes/league/UIPvpContentLayer.h"
#include "server/Service.h"

namespace kvor {
namespace {

constexpr auto kNoSeason = "0";
constexpr float kFadeSeconds = 0.5f;

}  // namespace

Ref<PvpArmyGuide> PvpArmyGuide::create() {
    return makeInitialised<PvpArmyGuide>();
}

bool PvpArmyGuide::init() {
    GlobalData::LoadResources(eResources::Other);
    getBaseCard(userDefaults().getString(kCardsSetting));
    buildCatalogue();
    _initArrays();
    // Sent after the stored cards are on show, so the page does not wait for the answer.
    service().pvpBaseCard(userDefaults().getString(kSeasonSetting, kNoSeason));
    return true;
}

void PvpArmyGuide::onExit() {
    GlobalData::RemoveResources(eResources::Other);
    CardCatalogue::onExit();
}

void PvpArmyGuide::getBaseCard(const std::string& ids) {
    const std::vector<int> numbers = Fields(ids, "|").numbers();
    // The set drops repeats and sorts the ids: "7|3|7" becomes 3 and 7.
    baseCards_ = {numbers.begin(), numbers.end()};
    userDefaults().setString(kCardsSetting, ids);
}

void PvpArmyGuide::OnReceiveData() {
    _initArrays();
    table().runAction(act::sequence({act::fadeOut(kFadeSeconds), act::fadeIn(kFadeSeconds)}));
}

void PvpArmyGuide::_initArrays() {
    std::vector<TCardInfo> records;
    for (const int id : baseCards_) {
        // An id without a card record is left out of the list.
        if (const xmlCard* record = game().GetCardInfoByID(id))
            records.push_back(TCardInfo::from(*record, true));
    }
    showRecords(std::move(records));
}

void PvpArmyGuide::OnBtnBack() {
    if (auto* container = UIPvpContentLayer::getInstance())
        container->popLayer(this);
}

}  // namespace kvor
