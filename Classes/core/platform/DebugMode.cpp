#include "core/platform/AndroidSDK.h"

namespace kvor {

void AndroidSDK::CheckKey(std::string&) {}  // TODO: not built yet

void AndroidSDK::KeyMenu() {}  // TODO: not built yet

}  // namespace kvor
