#pragma once

#include "core/Engine.h"
#include "core/ScreenKey.h"

namespace kvor {

/// The missions of one campaign area.
class UIDNF : public Layer {
public:
    static constexpr ScreenKey kScreenKey = ScreenKey::Missions;

    static Ref<UIDNF> create();
    bool init();

    void ReloadTableView(int areaId);
    void PrepareToFight(int missionId, int energyCost);
};

}  // namespace kvor
