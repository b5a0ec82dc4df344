#include "home/unlock/UnLockLeader.h"

namespace kvor {

Ref<UnLockLeader> UnLockLeader::create() {
    return makeInitialised<UnLockLeader>();
}

bool UnLockLeader::init() {
    // TODO: not built yet
    return true;
}

void UnLockLeader::InitCardID(int) {
    // TODO: not built yet
}

}  // namespace kvor
