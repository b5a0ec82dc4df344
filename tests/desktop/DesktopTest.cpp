/*
 * Checks what the desktop build adds around the game: command line options, the proxy setting for
 * local connections, the profile folder, the host that answers the game's Java calls, and the
 * password store. A profile owns its folder and the identity in it, and the host logs in with that
 * identity. Folders are made inside the sandbox, while the proxy and message bus tests change
 * environment variables of the test process.
 */
#include <fstream>
#include <sstream>

#include "core/platform/SDKDataManager.h"
#include "core/platform/WendaroSDK.h"
#include "desktop/DesktopJavaHost.h"
#include "desktop/Options.h"
#include "desktop/SecretServiceStore.h"
#include "desktop/Servers.h"
#include "tests/support/GameFixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The result holds either the options to start with or the exit status when nothing is to run. The
// program name goes first because argument lists begin with it, and the printed messages are
// thrown away.
std::variant<Options, int> parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "kvor");
    std::ostringstream ignored;
    return parseOptions(static_cast<int>(arguments.size()), arguments.data(), ignored, ignored);
}

TEST(Options, AreRead) {
    const auto options =
        std::get<Options>(parse({"--profile", "second", "--size", "1280x720", "--server", "kvor.example"}));
    EXPECT_EQ(options.profile, "second");
    EXPECT_EQ(options.device.screen, engine::Size(1280, 720));
    EXPECT_EQ(options.server, "kvor.example");
}

TEST(Servers, TheLoopbackJoinsTheHostsThatBypassTheProxy) {
    // The lower case variable wins, and the upper case one is used only when the other is empty. A
    // lone * already exempts every host and is left as it is.
    const std::vector<std::array<const char*, 3>> cases{{"", "", "127.0.0.1,localhost,"},
                                                        {"a.test", "b.test", "127.0.0.1,localhost,a.test"},
                                                        {"", "b.test", "127.0.0.1,localhost,b.test"},
                                                        {"*", "", "*"}};
    for (const auto& [lowerCase, upperCase, expected] : cases) {
        setenv("no_proxy", lowerCase, 1);
        setenv("NO_PROXY", upperCase, 1);
        bypassProxyForLoopback();
        EXPECT_STREQ(std::getenv("no_proxy"), expected);
    }
}

TEST(Options, HelpAndMistakesRunNothing) {
    // Help and version end with status 0, mistakes with 2. A profile name must not be a path that
    // leads to another folder, and a size needs two positive numbers with nothing after them.
    const std::vector<std::pair<std::vector<const char*>, int>> cases{
        {{"--help"}, 0},        {{"--version"}, 0},       {{"--profile", "../other"}, 2},
        {{"--size", "800"}, 2}, {{"--size", "0x640"}, 2}, {{"--size", "960x640x2"}, 2},
        {{"--unknown"}, 2},
    };
    for (const auto& [arguments, status] : cases)
        EXPECT_EQ(std::get<int>(parse(arguments)), status) << arguments.back();
}

using Desktop = support::GameFixture;

TEST_F(Desktop, AProfileIsExclusivePrivateAndKeepsItsIdentity) {
    const fs::path folder = sandbox.folder() + "first";
    // The profile is held in an optional so that it can be given up before the folder is opened
    // again; a second opening throws while the first lives.
    std::optional<Profile> profile(folder);
    const std::string secret = profile->identity().secret;
    EXPECT_THROW(Profile{folder}, std::runtime_error);
    EXPECT_NE(Profile(sandbox.folder() + "second").identity().secret, secret);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);

    profile.reset();
    // The secret was stored in the folder, so a new object for the same folder reads it back
    // instead of making another.
    EXPECT_EQ(Profile(folder).identity().secret, secret);
}

TEST_F(Desktop, ADamagedIdentityIsReportedAndNotReplaced) {
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the profile reads it. An incomplete identity raises an error, as a fresh one would
    // turn the player into someone else.
    std::ofstream(sandbox.folder() + "identity") << "only-one-line";
    EXPECT_THROW(Profile{sandbox.folder()}, std::runtime_error);
}

TEST_F(Desktop, TheHostLogsInWithTheProfileAndKeepsItsSecretOutOfTheLog) {
    const Profile profile(sandbox.folder() + "profile");
    DesktopJavaHost host(profile, {});
    kvor::setJavaHost(&host);
    EXPECT_EQ(kvor::AndroidSDK::GetAbsolutePath(), sandbox.folder() + "profile/");

    kvor::WendaroSDK::Login();
    // The login result is not delivered within the call but with the next step of the game, so one
    // step has to run first.
    advance(0);
    EXPECT_EQ(kvor::SDKDataManager::platform_user_id, profile.identity().userId);
    EXPECT_EQ(kvor::SDKDataManager::session, profile.identity().secret);
    EXPECT_FALSE(sandbox.logged(profile.identity().secret));
    // The game holds only a pointer to the local host, so it must be taken back before the host is
    // destroyed.
    kvor::setJavaHost(nullptr);
}

TEST_F(Desktop, WithoutASecretServicePasswordsLiveInMemoryOnly) {
    // No bus listens at this address, so the store has to fall back to memory. That memory belongs
    // to the single object: a second store with the same name finds nothing.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    SecretServiceStore store("test");
    store.store("ann", "pass");
    EXPECT_EQ(store.find("ann"), "pass");
    EXPECT_EQ(SecretServiceStore("test").find("ann"), std::nullopt);
    store.remove("ann");
    EXPECT_EQ(store.find("ann"), std::nullopt);
}

}  // namespace
}  // namespace desktop
