/*
 * Keeps the single PvpManager, made on first request; deleteInstance destroys it, so pointers
 * fetched earlier must not outlive that call.
 */
#include "modes/league/PvpManager.h"

#include <memory>

namespace kvor {
namespace {

std::unique_ptr<PvpManager> instance;

}  // namespace

PvpManager* PvpManager::getInstance() {
    if (!instance)
        instance = std::make_unique<PvpManager>();
    return instance.get();
}

void PvpManager::deleteInstance() {
    instance.reset();
}

}  // namespace kvor
