#pragma once

#include <map>
#include <optional>
#include <string>

namespace kvor {

/// Keeps passwords by account name, never in a plain file.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual void store(const std::string& account, const std::string& password) = 0;
    virtual std::optional<std::string> find(const std::string& account) = 0;
    virtual void remove(const std::string& account) = 0;
};

/// For where the platform protects nothing: its passwords end with the process.
class MemoryCredentialStore : public CredentialStore {
public:
    void store(const std::string& account, const std::string& password) override;
    std::optional<std::string> find(const std::string& account) override;
    void remove(const std::string& account) override;

private:
    std::map<std::string, std::string> passwords_;
};

/// The platform's store, or one in memory while none is set.
CredentialStore& credentialStore();

/// The caller keeps the store alive until it sets another, or null.
void setCredentialStore(CredentialStore* store);

}  // namespace kvor
