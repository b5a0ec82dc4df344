/*
 * Keeps the account between runs: the name in a file in the writable folder, the password in the
 * credential store under that name. A password still found in the file is moved to the store by
 * writing the account again, which leaves the name alone in the file. Deleting starts from the
 * name in the file, because that is the key of the stored password.
 */
#include <filesystem>
#include <sstream>

#include "core/GlobalData.h"
#include "core/platform/CredentialStore.h"
#include "engine/io/Files.h"

namespace kvor {

namespace {

std::string accountFile() {
    return files::writableFolder() + "user.bat";
}

struct AccountFile {
    std::string name;
    std::string password;  ///< Only earlier versions wrote it.
};

AccountFile readAccountFile() {
    AccountFile account;
    std::istringstream(files::read(accountFile()).value_or("")) >> account.name >> account.password;
    return account;
}

}  // namespace

void GlobalData::WriteBinary() const {
    // Read before the file is overwritten. The former name's password goes only after the new name
    // is on disk.
    const std::string formerName = readAccountFile().name;
    credentialStore().store(accountName, accountPassword);
    if (!files::writeAtomically(accountFile(), accountName + '\n'))
        logInfo("The account could not be saved");
    else if (!formerName.empty() && formerName != accountName)
        credentialStore().remove(formerName);
}

void GlobalData::ReadBinary() {
    const AccountFile saved = readAccountFile();
    hasSavedAccount = !saved.name.empty();
    if (!hasSavedAccount)
        return;
    accountName = saved.name;
    if (saved.password.empty()) {
        accountPassword = credentialStore().find(accountName).value_or("");
    } else {
        accountPassword = saved.password;
        WriteBinary();
    }
}

void GlobalData::deleteSavedAccount() {
    if (const std::string name = readAccountFile().name; !name.empty())
        credentialStore().remove(name);
    std::error_code ignored;
    std::filesystem::remove(accountFile(), ignored);
    accountName.clear();
    accountPassword.clear();
    hasSavedAccount = false;
}

}  // namespace kvor
