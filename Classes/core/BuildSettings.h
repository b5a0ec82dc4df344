#pragma once

#include <string_view>

/// Values that the build fixes; see cmake/Settings.cmake.
namespace kvor::build {

/// The repeating key of the scrambled data tables, shared with the asset packer.
std::string_view tableKey();

/// The host of the version page and of the server-list page.
std::string_view pageHost();

/// The file name of the game's own library.
std::string_view nativeLibrary();
/// What the account server knows every device's quick-start account by, besides the device's id.
std::string_view quickStartPassword();
std::string_view quickAccountSuffix();

/// The page that stands in for the user centre on platforms with a forum.
std::string_view forumUrl();

/// The two marker characters of the hidden debug code.
std::string_view debugMarkers();

}  // namespace kvor::build
