/*
 * Plays whole account journeys through the screens: quick start, binding, registering, logging in
 * and logging out. The fixture selects the account-server platform, and each test relaunches the
 * game to see what was kept. The keyring is what holds a password between launches, so the tests
 * remove its entry or look into it. Both end by searching the log and the sandbox for passwords.
 */
#include <filesystem>

#include "core/BuildSettings.h"
#include "engine/io/Files.h"
#include "engine/widgets/TextField.h"
#include "entry/SelectLeader.h"
#include "entry/account/UILoginAndroid.h"
#include "tests/support/Journey.h"

namespace kvor {
namespace {

using support::nodeOf;

// Ids of the game's texts; buttons and messages are found by what they say.
constexpr int kStart = 20071;
constexpr int kEnlist = 20074;
constexpr int kLogOut = 20081;
constexpr int kRegister = 30088;
constexpr int kLogIn = 30089;
constexpr int kNoAccountName = 30091;
constexpr int kMismatch = 30099;
constexpr int kWrongPassword = 31069;
constexpr int kBound = 31073;
constexpr int kAccount = 31154;
constexpr int kQuickEntry = 31155;
constexpr int kBindNow = 31158;
constexpr int kLater = 31159;
constexpr int kBind = 31162;

/// Both hold characters that mean something in an address.
const std::string kAccountName = "ada&co?#1";
const std::string kPassword = "p&ss=w%rd+";

class AccountServer : public support::Journey {
protected:
    AccountServer() { player.device.platformKind = PlatformKind::kAccountServer; }

    // Relaunches first, so each use is a new launch that sees only what the last one stored.
    void pressStart() {
        player.relaunch();
        player.tap(text(kStart));
    }

    /// Types on into the dialog's fields, from the top.
    void fill(const std::vector<std::string>& entries) {
        // An empty entry leaves its field as it was, which lets a later call correct one field
        // alone.
        for (std::size_t field = 0; field < entries.size(); ++field) {
            player.tap(nodeOf<TextField>().nth(field));
            player.type(entries[field]);
        }
    }

    void waitForLogin() {
        player.waitUntil("the player is known", [] { return ownPlayer() != nullptr; });
    }

    // Ends the game before searching, so that what it leaves behind is covered. The quick-start
    // password counts as a secret too, though the player never types it.
    void expectNoPasswordKept() {
        player.quit();
        for (const std::string& secret : {kPassword, std::string(build::quickStartPassword())}) {
            EXPECT_FALSE(sandbox.logged(secret));
            for (const auto& file : std::filesystem::recursive_directory_iterator(sandbox.folder())) {
                // Directories are visited as well and have no content to read.
                const std::string content = file.is_regular_file() ? *files::read(file.path()) : "";
                EXPECT_EQ(content.find(secret), std::string::npos) << file.path();
            }
        }
    }
};

TEST_F(AccountServer, AQuickStartPlayerBindsAnAccountAndKeepsTheirProgress) {
    pressStart();
    player.wait(1);
    player.screenshot("account-entrance");
    player.tap(text(kQuickEntry));
    player.tap(text(kEnlist));
    waitForLogin();
    // Kept to prove that binding leads back to the same player, not to a new one.
    const std::string name = me;
    EXPECT_FALSE(game().accountBound);

    pressStart();
    player.wait(1);
    player.screenshot("account-bind-offer");
    player.tap(text(kLater));
    waitForLogin();

    pressStart();
    player.tap(text(kBindNow));
    // The name, the password and its repetition.
    fill({kAccountName, kPassword, kPassword});
    player.screenshot("account-bind");
    player.tap(text(kBind));
    player.expectText(text(kBound));

    player.relaunch();
    player.expectText(kAccountName);
    player.wait(1);
    player.screenshot("account-saved");
    player.tap(text(kStart));
    waitForLogin();
    EXPECT_EQ(me, name);
    EXPECT_TRUE(game().accountBound);
    expectNoPasswordKept();
}

TEST_F(AccountServer, ATypedAccountIsRegisteredAndNeedsItsPassword) {
    pressStart();
    player.tap(text(kAccount));
    player.tap(text(kLogIn));
    player.expectText(text(kNoAccountName));
    player.tap(text(kRegister));
    // The leading space must be dropped, since the keyring and the later login use the name
    // without it. The repeated password has an x too many.
    fill({" " + kAccountName, kPassword, kPassword + "x"});
    player.tap(text(kRegister));
    player.expectText(text(kMismatch));
    // The first two fields stay, and the backspace takes the x off the third, so both passwords
    // now agree.
    fill({"", "", "\b"});
    player.tap(text(kRegister));
    player.expectScreen<SelectLeader>();

    // As on a desktop without a keyring, where the password ends with the process.
    player.keyring.remove(kAccountName);
    pressStart();
    player.expectScreen<UILoginAndroid>();
    player.wait(1);
    player.screenshot("account-login");
    fill({kAccountName, kPassword + "x"});
    player.tap(text(kLogIn));
    player.expectText(text(kWrongPassword));
    // Again only the surplus x is removed; the name typed before is still there.
    fill({"", "\b"});
    player.tap(text(kLogIn));
    player.expectScreen<SelectLeader>();

    player.relaunch();
    player.tap(text(kLogOut));
    player.expectGone(kAccountName);
    // Logging out forgets the stored password, not just the name on the screen.
    EXPECT_FALSE(player.keyring.find(kAccountName));
    expectNoPasswordKept();
}

}  // namespace
}  // namespace kvor
