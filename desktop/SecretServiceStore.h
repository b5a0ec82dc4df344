#pragma once

#include <string>

#include "core/platform/CredentialStore.h"

namespace desktop {

/// Keeps a profile's passwords in the desktop's secret service. Where there is none, they last as
/// long as this object.
class SecretServiceStore : public kvor::CredentialStore {
public:
    explicit SecretServiceStore(std::string profile) : profile_(std::move(profile)) {}

    void store(const std::string& account, const std::string& password) override;
    std::optional<std::string> find(const std::string& account) override;
    void remove(const std::string& account) override;

private:
    std::string profile_;
    kvor::MemoryCredentialStore memory_;
};

}  // namespace desktop
