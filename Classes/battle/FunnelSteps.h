#pragma once

namespace kvor {

enum class BattleStage { Opened, Ended };

/// Tells analytics that a new player has opened or ended one of the tutorial's three missions.
void reportTutorialBattle(BattleStage stage);

}  // namespace kvor
