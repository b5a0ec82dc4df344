#include "core/platform/CredentialStore.h"

namespace kvor {
namespace {

CredentialStore* platformStore = nullptr;

}  // namespace

void MemoryCredentialStore::store(const std::string& account, const std::string& password) {
    passwords_[account] = password;
}

std::optional<std::string> MemoryCredentialStore::find(const std::string& account) {
    const auto found = passwords_.find(account);
    return found == passwords_.end() ? std::nullopt : std::optional(found->second);
}

void MemoryCredentialStore::remove(const std::string& account) {
    passwords_.erase(account);
}

CredentialStore& credentialStore() {
    static MemoryCredentialStore fallback;
    return platformStore ? *platformStore : fallback;
}

void setCredentialStore(CredentialStore* store) {
    platformStore = store;
}

}  // namespace kvor
