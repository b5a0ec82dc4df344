#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds assets and the player's files. Safe on any thread. Folder names end in "/".
namespace engine::files {

void setAssetFolder(std::string folder);
void setWritableFolder(std::string folder);
std::string writableFolder();
/// Folders that are searched before the packaged assets.
void setSearchFolders(std::vector<std::string> folders);

/// Where the file is found now; the name itself when it is absolute or nowhere to be found.
std::string fullPath(const std::string& name);
bool exists(const std::string& name);
std::optional<std::string> read(const std::string& name);

/// Replaces the file in one step, making its folders: a crash leaves the old content or the new.
[[nodiscard]] bool writeAtomically(const std::string& path, std::string_view content);

}  // namespace engine::files
