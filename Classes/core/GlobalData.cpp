/*
 * Creates the shared state on first use, takes it down in a fixed order, and answers lookups in
 * the tables and in the own player's progress. The constructor measures the side edges and loads
 * the tables. A logout resets only what belongs to the account, so the tables stay loaded for the
 * next one.
 */
#include "core/GlobalData.h"

#include "battle/hud/UIFightDisplay.h"
#include "collection/manage/UICardManageDisplay.h"
#include "core/player/UserInfo.h"

namespace kvor {

namespace {

constexpr float kEdgeWidth = 88;

bool holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Walks backwards by looking for the record that upgrades into the front card. The lambda holds
// the chain by reference, so each search uses the new front: from 2 in 1→2→3 it puts 1 in front,
// then finds nothing more.
void searchPrevious(const Table<int, xmlCard>& cardTable, std::vector<int>& chain) {
    const auto upgradesIntoFirst = [&chain](const xmlCard& record) { return record.UpdateCard == chain.front(); };
    while (const xmlCard* earlier = cardTable.findIf(upgradesIntoFirst)) {
        // Without this, records that upgrade in a circle would keep the loop running forever.
        if (holds(chain, earlier->ID))
            break;
        chain.insert(chain.begin(), earlier->ID);
    }
}

void searchNext(const Table<int, xmlCard>& cardTable, std::vector<int>& chain) {
    while (const xmlCard* last = cardTable.find(chain.back())) {
        // An `UpdateCard` of 0 ends the chain. An id without a record is still appended, and the
        // next lookup then ends the loop.
        if (last->UpdateCard == 0 || holds(chain, last->UpdateCard))
            break;
        chain.push_back(last->UpdateCard);
    }
}

}  // namespace

std::string me;
std::string he = kComputerSide;
std::unique_ptr<GlobalData> GlobalData::instance_;

GlobalData* GlobalData::createInstance() {
    // The pointer is set only after the constructor returns, so nothing the constructor runs may
    // call `game()`, which would begin another construction.
    instance_ = std::make_unique<GlobalData>();
    return instance_.get();
}

void GlobalData::deleteInstance() {
    if (!instance_)
        return;
    // The destructors of screens and cards may still ask for the shared state, so they go first.
    instance_->layerRegistry.clear();
    instance_->CleanData();
    // Must come before the reset, which empties the pointer before destroying the object: a
    // destructor calling `game()` after that would create a new instance.
    collectUnreferenced();
    instance_.reset();
}

GlobalData::GlobalData() : userName(me) {
    // A window that is 1136 wide at the design's height gives an offset of (1136 - 960) / 2 = 88
    // and an inset of 0; at 1160 they are 100 and 12. A narrower window than the design gives a
    // negative offset and no edges.
    if (const Size frame = director().frameSize(); frame.height > 0)
        edgeOffset = (frame.width / frame.height * kDesignSize.height - kDesignSize.width) / 2;
    wideScreen = edgeOffset > 0;
    if (wideScreen)
        edgeInset = edgeOffset - kEdgeWidth;
    LoadXml();
}

void GlobalData::CleanData() {
    // Assigns the base part alone, which leaves the tables and the other members untouched. The
    // members below lie outside that part and are reset by hand.
    static_cast<AccountState&>(*this) = AccountState{};
    isLoggedIn = false;
    reSignText.clear();
    updateConsent = UpdateConsent::None;
}

void GlobalData::ResetAllSort() {
    sortTag = kDefaultSort;
    typeFilter = kAllTypes;
    starFilter = kAllStars;
    countryFilter = kAllCountries;
    if (auto* frame = findScreen<UICardManageDisplay>())
        frame->ResetAllSort();
}

void GlobalData::setRound(int round) {
    battleRound = round;
    if (auto* hud = findScreen<UIFightDisplay>()) {
        hud->setRoundLabel(round);
        hud->setRoundPoint(round);
    }
}

std::vector<int> GlobalData::SearchAllByID(int id) const {
    std::vector<int> chain{id};
    searchPrevious(cardTable, chain);
    searchNext(cardTable, chain);
    return chain;
}

// The result points into the table's own list, so it is valid only until that list is replaced.
const XmlMission* GlobalData::GetXmlMissionByIds(int areaId, int missionId) const {
    const auto* missions = missionTable.find(areaId);
    if (!missions)
        return nullptr;
    const auto found = std::ranges::find(*missions, missionId, &XmlMission::ID);
    return found == missions->end() ? nullptr : &*found;
}

missionInfo* GlobalData::GetMissionInfoByIds(int missionId) {
    UserInfo* player = ownPlayer();
    if (!player)
        return nullptr;
    // The progress is kept in groups, so they are searched in turn and the first match is returned
    // for the caller to change in place.
    for (auto& missions : player->missionProgress) {
        const auto found = std::ranges::find(missions, missionId, &missionInfo::missionId);
        if (found != missions.end())
            return &*found;
    }
    return nullptr;
}

missionAreaInfo* GlobalData::GetMissionAreaInfoByIds(int areaId) {
    UserInfo* player = ownPlayer();
    return player ? player->areaProgress.find(areaId) : nullptr;
}

}  // namespace kvor
