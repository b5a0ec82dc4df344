#pragma once

#include <string_view>

/// Values that the build fixes; see cmake/Settings.cmake.
namespace kvor::build {

/// The repeating key of the scrambled data tables, shared with the asset packer.
std::string_view tableKey();

}  // namespace kvor::build
