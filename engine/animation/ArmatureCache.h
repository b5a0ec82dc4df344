#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

struct ArmatureData;

/// Loads or drops a description ("artresource/anim/gun.ExportJson"), without counting. Live armatures
/// keep their data, and one that is asked for while unloaded is loaded again: its sheets, and its file, which
/// is parsed anew only if it has changed.
void loadArmature(const std::string& path);
void unloadArmature(const std::string& path);

/// Loads the files over the coming frames, reporting the share that is done. It reports 1 exactly
/// once, whatever the list holds.
void loadArmaturesAsync(std::vector<std::string> paths, Callback<float> onProgress);

/// Whether an armature of this name is loaded or can be; asking is no error.
bool armatureExists(const std::string& name);
/// The length of its first movement; 0 for an unknown name, which is no error either.
int armatureFrameCount(const std::string& name);
/// Null for an unknown name.
std::shared_ptr<const ArmatureData> findArmature(const std::string& name);

void clearArmatureCache();

}  // namespace engine
