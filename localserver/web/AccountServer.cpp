/*
 * Handles login, registration and renaming for accounts kept in the store. Registration and
 * renaming first check an MD5 signature over the request's parameters and the signing key, then
 * the values, and write only when every check has passed. Stored hashes are made from the
 * password's MD5 digest, so login and renaming compare digests and never see the password itself.
 */
#include "localserver/web/AccountServer.h"

#include "localserver/protocol/Text.h"
#include "localserver/store/Secrets.h"

namespace localserver::accounts {
namespace {

// Renaming answers with the Bind codes, login and registration with the others; Success is common
// to both.
enum class Result {
    Success = 1,
    BindNameTaken = 2,
    BindUnknownAccount = -1,
    BindWrongPassword = -2,
    BindBadSignature = -3,
    BindBadName = -306,
    UnknownAccount = 101,
    WrongPassword = 102,
    NameTaken = 301,
    BadSignature = 305,
    BadName = 306,
    BadPassword = 307,
};

constexpr std::size_t kLongestField = 64;
constexpr const char* kGameId = "124";

struct Account {
    std::string userId;
    std::string hash;
};

std::optional<Account> find(Store& store, const std::string& name) {
    const auto rows = store.run("SELECT id, hash FROM accounts WHERE name = ?", {name});
    if (rows.empty())
        return std::nullopt;
    // The user id derives from the row and not the name, so it survives a rename: row 7 is
    // account-7.
    return Account{"account-" + rows[0][0], rows[0][1]};
}

// The length is counted in bytes, so a name in a multibyte encoding reaches the limit with fewer
// characters.
bool isUsable(const std::string& field) {
    return !field.empty() && field.size() <= kLongestField;
}

// Further members are appended as they are, so they must be valid JSON and begin with a comma.
std::string answer(Result result, const std::string& furtherMembers = {}) {
    return "{\"result\":" + toText(result) + furtherMembers + "}";
}

Result create(Store& store, const WebRequest& request, const std::string& signingKey) {
    const std::string name = request.parameter("userName");
    const std::string password = request.parameter("password");
    // The signature covers the exact text, so the order of the parameters and their labels must
    // match what the client signs.
    if (request.parameter("sign") != md5Hex("userName=" + name + "&password=" + password + "&Key=" + signingKey))
        return Result::BadSignature;
    if (!isUsable(name))
        return Result::BadName;
    if (!isUsable(password))
        return Result::BadPassword;
    if (find(store, name))
        return Result::NameTaken;

    // Later requests only ever show the password's digest.
    store.run("INSERT INTO accounts (name, hash) VALUES (?, ?)", {name, hashSecret(md5Hex(password))});
    return Result::Success;
}

Result rename(Store& store, const WebRequest& request, const std::string& signingKey) {
    const std::string oldName = request.parameter("oldusername");
    const std::string newName = request.parameter("newusername");
    const std::string userId = request.parameter("accountid");
    if (request.parameter("sign") != md5Hex(oldName + newName + userId + kGameId + signingKey))
        return Result::BindBadSignature;

    const auto account = find(store, oldName);
    // The old name and the id must belong to the same account; a mismatch is answered like an
    // unknown name.
    if (!account || account->userId != userId)
        return Result::BindUnknownAccount;
    if (!secretMatches(request.parameter("oldpassword"), account->hash))
        return Result::BindWrongPassword;
    if (!isUsable(newName))
        return Result::BindBadName;
    // The account still has its old name here, so renaming it to that same name also counts as
    // taken.
    if (find(store, newName))
        return Result::BindNameTaken;

    store.run("UPDATE accounts SET name = ?, hash = ? WHERE name = ?",
              {newName, hashSecret(request.parameter("newpassword")), oldName});
    return Result::Success;
}

}  // namespace

std::string login(Store& store, const WebRequest& request) {
    const auto account = find(store, request.captures.at(0));
    if (!account)
        return answer(Result::UnknownAccount);
    if (!secretMatches(request.captures.at(1), account->hash))
        return answer(Result::WrongPassword);

    // The store receives only the ticket's hash; the plain ticket exists in this reply alone.
    const std::string ticket = randomToken();
    store.setCredential(account->userId, hashSecret(ticket));
    return answer(Result::Success, R"(,"userid":")" + account->userId + R"(","authticket":")" + ticket + '"');
}

std::string registerTyped(Store& store, const WebRequest& request, const std::string& signingKey) {
    // This reply is the bare result code, whereas registerQuick wraps the same outcome in JSON.
    return toText(create(store, request, signingKey));
}

std::string registerQuick(Store& store, const WebRequest& request, const std::string& signingKey) {
    return answer(create(store, request, signingKey));
}

std::string bind(Store& store, const WebRequest& request, const std::string& signingKey) {
    return answer(rename(store, request, signingKey));
}

}  // namespace localserver::accounts
