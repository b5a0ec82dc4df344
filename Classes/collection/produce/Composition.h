#pragma once

#include "core/records/MarketRecords.h"

namespace kvor {

int fragmentsToCompose(int cardId);

/// Composes the card at once, or after asking to spend general fragments, or else tells where its fragments drop.
void OnCompose(const TCompose& entry);

}  // namespace kvor
