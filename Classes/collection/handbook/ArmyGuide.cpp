/*
 * Feeds the catalogue with a record for each card in the game's table, marked by whether the
 * player has collected it. Going back shows the parent page again and removes this one.
 */
#include "collection/handbook/ArmyGuide.h"

#include <unordered_set>

#include "core/GlobalData.h"
#include "home/other/UIother.h"

namespace kvor {

Ref<ArmyGuide> ArmyGuide::create() {
    return makeInitialised<ArmyGuide>();
}

bool ArmyGuide::init() {
    const std::unordered_set<int> collected(game().collectedCardIds.begin(), game().collectedCardIds.end());
    std::vector<TCardInfo> records;
    for (const xmlCard& record : game().cardTable)
        records.push_back(TCardInfo::from(record, collected.contains(record.ID)));
    // showRecords writes to the counter and the table that buildCatalogue makes.
    buildCatalogue();
    showRecords(std::move(records));
    return true;
}

void ArmyGuide::OnBtnBack() {
    if (auto* page = dynamic_cast<UIother*>(parent())) {
        page->SetLayerVisible(true);
        removeFromParent();
    }
}

}  // namespace kvor
