#pragma once

#include <string>

/// Folders of the build that the tests belong to; each ends in "/".
namespace support {

std::string buildFolder();
std::string sourceFolder();
std::string assetFolder();

}  // namespace support
