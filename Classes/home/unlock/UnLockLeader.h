#pragma once

#include "core/Engine.h"

namespace kvor {

/// The full-screen reveal of a new card.
class UnLockLeader : public Layer {
public:
    static Ref<UnLockLeader> create();
    bool init();

    void InitCardID(int cardId);
};

}  // namespace kvor
