/*
 * Keeps passwords in memory and, through libsecret, in the desktop's secret service. Storing and
 * removing go to both, while a search asks the service only when memory has nothing. A failure of
 * the service is logged and otherwise ignored, so the copy in memory still serves this session.
 * Entries are told apart by profile and account.
 */
#include "desktop/SecretServiceStore.h"

#include <libsecret/secret.h>

#include <memory>

#include "engine/base/Log.h"

namespace desktop {
namespace {

constexpr const char* kProfile = "profile";
constexpr const char* kAccount = "account";

const SecretSchema* schema() {
    // Made at the first call and released at exit. The names and types listed here are the ones
    // that every call below has to pass.
    static const std::unique_ptr<SecretSchema, void (*)(SecretSchema*)> instance(
        secret_schema_new("org.Harbex.Kvor.Password", SECRET_SCHEMA_NONE, kProfile, SECRET_SCHEMA_ATTRIBUTE_STRING,
                          kAccount, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr),
        secret_schema_unref);
    return instance.get();
}

/// Takes the error of one call, if it has one, and logs it.
class LoggedError {
public:
    LoggedError() = default;
    // A copy would free the same error twice.
    LoggedError(const LoggedError&) = delete;
    LoggedError& operator=(const LoggedError&) = delete;
    ~LoggedError() {
        if (error_)
            engine::logInfo("The secret service is not available: %s", error_->message);
        g_clear_error(&error_);
    }

    // Meant for a temporary, as in `LoggedError().slot()`: it lives to the end of the full
    // statement, so its destructor sees the error after the call has returned.
    GError** slot() { return &error_; }

private:
    GError* error_ = nullptr;
};

}  // namespace

void SecretServiceStore::store(const std::string& account, const std::string& password) {
    memory_.store(account, password);
    const std::string label = "Kvor password of " + account;
    // An entry with the same profile and account is replaced. The attributes are pairs of name and
    // value, and the null pointer at the end closes the list.
    secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), nullptr,
                               LoggedError().slot(), kProfile, profile_.c_str(), kAccount, account.c_str(),
                               nullptr);
}

std::optional<std::string> SecretServiceStore::find(const std::string& account) {
    if (auto password = memory_.find(account))
        return password;
    const std::unique_ptr<gchar, void (*)(gchar*)> password(
        secret_password_lookup_sync(schema(), nullptr, LoggedError().slot(), kProfile, profile_.c_str(), kAccount,
                                    account.c_str(), nullptr),
        secret_password_free);
    // Null stands for an unknown account as well as for a failed call. The text is copied before
    // libsecret's own buffer is freed.
    return password ? std::optional<std::string>(password.get()) : std::nullopt;
}

void SecretServiceStore::remove(const std::string& account) {
    memory_.remove(account);
    secret_password_clear_sync(schema(), nullptr, LoggedError().slot(), kProfile, profile_.c_str(), kAccount,
                               account.c_str(), nullptr);
}

}  // namespace desktop
