#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace desktop {

/// One player's writable folder and identity, locked against other processes for the life of this object.
class Profile {
public:
    /// Made up at the first launch. The secret proves to a server that the account is this profile's.
    struct Identity {
        std::string deviceId;
        std::string userId;
        std::string secret;
    };

    static bool isValidName(const std::string& name);

    /// Makes the folder, for its owner's eyes only. Throws `std::runtime_error` when it is in use or unusable.
    explicit Profile(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    const Identity& identity() const { return identity_; }

private:
    void lock();
    void loadIdentity();

    std::filesystem::path folder_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lockFile_{nullptr, std::fclose};
    Identity identity_;
};

}  // namespace desktop
