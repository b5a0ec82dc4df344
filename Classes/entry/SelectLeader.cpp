#include "entry/SelectLeader.h"

namespace kvor {

Ref<SelectLeader> SelectLeader::create() {
    return makeInitialised<SelectLeader>();
}

bool SelectLeader::init() {
    // TODO: not built yet
    return true;
}

void SelectLeader::nextStepCallback() {
    // TODO: not built yet
}

void SelectLeader::UUIDRegisterSuccess() {
    // TODO: not built yet
}

}  // namespace kvor
