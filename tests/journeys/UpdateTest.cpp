/*
 * Plays through the game's start screen, from the version page to the server list and the update
 * manifest. Pages are written as files that the local server hands out, so a test steers the game
 * by publishing before it launches or retries. The address of the version page is shared state and
 * can be swapped while the game runs. Results are read from the screen and from the files in the
 * player's profile folder.
 */
#include <filesystem>
#include <future>

#include "core/platform/PageAddresses.h"
#include "engine/io/Files.h"
#include "engine/render/Pictures.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/Journey.h"
#include "tests/support/ScriptedServer.h"

namespace kvor {
namespace {

constexpr int kStart = 20071;
constexpr int kAllServers = 20146;
constexpr int kConsent = 20164;
constexpr int kPagesFailed = 20170;
constexpr int kUpdateFailed = 20171;
constexpr int kRestart = 31087;
constexpr int kUserCentre = 31136;

/// Writes files into the folder that the local server serves under "/update/".
class StartScreen : public support::Journey {
protected:
    // Returns void because ASSERT_TRUE needs it. A failed write ends this helper and marks the
    // test as failed, but the calling test runs on.
    void publish(const std::string& path, const std::string& content) const {
        ASSERT_TRUE(files::writeAtomically(sandbox.folder() + "server/update/" + path, content));
    }

    /// Serves the file and gives its line for the manifest.
    std::string offer(const std::string& folder, const std::string& name, const std::string& content) const {
        // The extension gives way to ".html", so "logo.png" is served as android/logo.html, and
        // two names that differ in the extension alone would overwrite each other. The manifest's
        // c is the size in bytes: "four" gives c="4".
        publish("android/" + name.substr(0, name.rfind('.')) + ".html", content);
        return format(R"(<a name="%s" v="1.2" c="%zu" p="%s"/>)", name.c_str(), content.size(), folder.c_str());
    }

    // Replaces the manifest published before. With no lines it still names version 1.2 but offers
    // no file.
    void publishManifest(const std::string& lines) const {
        publish("android/Update.html", R"(<m><a name="version" v="1.2"/>)" + lines + "</m>");
    }

    /// Has the version page name a server list with these sections, for this application version only. The
    /// updates come from `updateSite`, or else from the local server.
    void publishServerList(const std::string& sections, std::string updateSite = "") const {
        // Ends in a slash because page names are appended to it directly.
        const std::string site = format("http://127.0.0.1:%d/update/", server.ports().pages);
        if (updateSite.empty())
            updateSite = site;
        publish("list.html",
                R"(<p><UpdateServers><a url=")" + updateSite + R"("/></UpdateServers>)" + sections + "</p>");
        // The default entry and the one for 2001 point to "none", which is not published here, so
        // a game that picks the wrong entry never gets to the list.
        publish("version.html", format(R"(<p><a platform="1001" v="default" url="%snone"/>)"
                                       R"(<a platform="1001" v="1.0.0" url="%slist.html"/>)"
                                       R"(<a platform="2001" v="1.0.0" url="%snone"/></p>)",
                                       site.c_str(), site.c_str(), site.c_str()));
        versionServerUrl = site + "version.html";
    }

    // Empty when there is no such file, so it serves as a test of existence as well as of content.
    std::optional<std::string> installed(const std::string& path) const {
        return files::read(player.profile().folder() / path);
    }

    // The result is dereferenced unchecked: the path must exist among the assets.
    static std::string packaged(const std::string& path) { return *files::read(support::assetFolder() + path); }
};

TEST_F(StartScreen, AfterARetryAnUpdateReplacesAPictureAndATableAndIsNotFetchedAgain) {
    const std::string texts = packaged("procedureDate/UILiteral.xml");
    // logo.png gets the bytes of another packaged picture, so comparing the two sizes at the end
    // shows whether the replacement is in use. The changed word is looked up as text 20074.
    publishManifest(
        offer("", "logo.png", packaged("artresource/UI/loading_circle.png")) +
        offer("procedureDate", "UILiteral.xml", GlobalData::ReplaceString(texts, ">Enlist<", ">Join<")));
    const std::string versionPage = std::exchange(versionServerUrl, "http://127.0.0.1:1/Version.html");
    player.launch();
    player.expectText(text(kPagesFailed));
    player.wait(1);
    player.screenshot("entry-retry");

    // The address changes while the failure message is still open, so the retry behind Ok has to
    // read it afresh.
    versionServerUrl = versionPage;
    createPlayer();
    player.tap(text(Text::Ok));
    logIn();
    EXPECT_EQ(text(20074), "Join");
    EXPECT_EQ(installed("version.abc"), "1.2");

    // A second download would now fail.
    std::filesystem::remove(sandbox.folder() + "server/update/android/logo.html");
    signInAgain();
    EXPECT_EQ(pictureSize("logo.png"), pictureSize("artresource/UI/loading_circle.png"));
}

TEST_F(StartScreen, OffWiFiNothingIsDownloadedWithoutConsent) {
    // 1 << 19 is 524288 bytes, half of 1024 * 1024, which the consent text shows as 0.50MB.
    publishManifest(offer("", "Game_Bundle.zip", std::string(1 << 19, 'x')));
    player.device.networkType = "CMNET";
    player.launch();
    player.expectText(text(kConsent) + "(0.50MB)");
    player.wait(1);
    player.screenshot("entry-consent");
    player.tap(text(Text::Cancel));
    EXPECT_TRUE(player.hasEnded());

    // Refusing is not remembered: the next launch asks again, and until consent nothing has been
    // written.
    player.relaunch();
    player.expectText("(0.50MB)");
    EXPECT_FALSE(installed("Update/Game_Bundle.zip"));
    player.tap(text(Text::Ok));
    // Unlike the picture and the table above, which are in use without a relaunch, the bundle asks
    // for a restart, and Ok ends the game.
    player.expectText(text(kRestart));
    EXPECT_TRUE(installed("Update/Game_Bundle.zip"));
    player.tap(text(Text::Ok));
    EXPECT_TRUE(player.hasEnded());
}

TEST_F(StartScreen, AFaultyUpdateFailsAndLeavesTheInstallAsItWas) {
    // Called for the page it publishes; the returned line is dropped, since each fault below
    // brings its own.
    offer("", "a.txt", "four");
    ASSERT_TRUE(files::writeAtomically(player.profile().folder() / "Update/blocked", "a file, not a folder"));
    // In order: three folders that lead out of the update folder, a name that does so while its
    // page still exists, a size of five for four bytes, a folder whose place is taken by a file,
    // and a page that does not exist.
    const std::vector<std::string> faults{
        R"(<a name="a.txt" v="1" c="4" p="../"/>)",   R"(<a name="a.txt" v="1" c="4" p="x/../.."/>)",
        R"(<a name="a.txt" v="1" c="4" p="/tmp"/>)",  R"(<a name="../android/a.txt" v="1" c="4" p=""/>)",
        R"(<a name="a.txt" v="1" c="5" p=""/>)",      R"(<a name="a.txt" v="1" c="4" p="blocked"/>)",
        R"(<a name="absent.txt" v="1" c="0" p=""/>)",
    };
    player.launch();
    for (const std::string& fault : faults) {
        SCOPED_TRACE(fault);
        publishManifest(fault);
        // Ok starts the next attempt, so the manifest must be in place before the tap. In the
        // first round the message may not be there yet.
        if (player.sees(text(kUpdateFailed)))
            player.tap(text(Text::Ok));
        player.expectText(text(kUpdateFailed));
        for (const char* path : {"version.abc", "a.txt", "Update/a.txt"})
            EXPECT_FALSE(installed(path)) << path;
    }

    // The same running game recovers once the manifest offers nothing faulty.
    publishManifest("");
    createPlayer();
    player.tap(text(Text::Ok));
    logIn();
}

TEST_F(StartScreen, ACutDownloadFailsAndLeavesTheInstallAsItWas) {
    support::ScriptedServer site;
    // The version page and the list still come from the local server; just the updates come from
    // the scripted one.
    publishServerList(
        format(R"(<GameServers><a id="1" showid="1" name="Home" ip="127.0.0.1" port="%d"/></GameServers>)",
               server.ports().game),
        format("http://127.0.0.1:%d/", site.port()));
    // Answers one request. It reads byte by byte up to the blank line that ends the headers, then
    // announces a length that may exceed the body and closes the connection.
    const auto answer = [&site](std::size_t length, const std::string& body) {
        site.accept();
        for (std::string request; !request.ends_with("\r\n\r\n");)
            request += site.readBytes(1);
        site.sendBytes(format("HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n\r\n", length) + body);
        site.hangUp();
    };
    // The two bytes that arrive are as many as the manifest promised, but fewer than the answer did.
    const std::string manifest = R"(<m><a name="version" v="1.2"/><a name="a.txt" v="1" c="2" p=""/></m>)";
    // Runs beside the test so that it can wait for requests while the game is being driven. The
    // order matters: the manifest, the cut file, then an empty manifest for the retry.
    auto script = std::async(std::launch::async, [&] {
        answer(manifest.size(), manifest);
        answer(4, "fo");
        answer(4, "<m/>");
    });

    player.launch();
    player.expectText(text(kUpdateFailed));
    for (const char* path : {"version.abc", "Update/a.txt"})
        EXPECT_FALSE(installed(path)) << path;

    createPlayer();
    player.tap(text(Text::Ok));
    logIn();
    // Waits for the script to finish and rethrows whatever it threw.
    script.get();
}

TEST_F(StartScreen, TheChosenServerIsPlayedOnAndRemembered) {
    // Ids and shown ids differ on purpose of the check below, which expects the id 7, not 3. North
    // Ridge alone has the port of the running game server. The ## reads as a space in the text
    // expected.
    publishServerList(format(R"(<GameServers>
        <a id="7" showid="3" name="North Ridge" ip="127.0.0.1" port="%d" state="2"/>
        <a id="1" showid="1" name="Old Harbour" ip="127.0.0.1" port="1" state="1"/>
        <a id="2" showid="2" name="Dry Dock" ip="127.0.0.1" port="2" state="-1"/></GameServers>
        <Message><a title="Orders of the Day" text="North Ridge is open.##Dry Dock is under repair."/></Message>)",
                             server.ports().game));
    player.device.screen = {960, 640};
    createPlayer();
    player.launch();
    player.expectText("North Ridge is open. Dry Dock is under repair.");
    player.wait(1);
    player.screenshot("entry-announcement");
    player.tap(text(Text::Ok));

    player.tap("Old Harbour");
    player.expectGone(text(kStart));
    player.screenshot("entry-servers");
    // A tap beside the list closes it and leaves the choice at server 1.
    player.tap(Point{40, 320});
    player.expectGone(text(kAllServers));
    EXPECT_EQ(game().gameServerId, 1);

    player.tap("Old Harbour");
    player.tap("North Ridge");
    logIn();
    player.relaunch();
    player.expectText(text(kStart));
    // Nothing was chosen since the relaunch, so the 7 comes from what was saved.
    EXPECT_EQ(game().gameServerId, 7);
}

TEST_F(StartScreen, SomePlatformsHaveAUserCentreButton) {
    player.device.platformNumber = 2011;
    player.launch();
    player.expectText(text(kStart));
    player.wait(1);
    player.screenshot("entry-user-centre");
    player.tap(text(kUserCentre));
    // The tap is proved by the sandbox's log, not by a change on screen.
    EXPECT_TRUE(sandbox.logged("EnterPlatform"));
}

TEST_F(StartScreen, WithoutServersThereIsNoStartButton) {
    publishServerList("");
    player.launch();
    // A button that stays away gives nothing to wait for, hence the fixed time.
    player.wait(5);
    player.tap(Point{winSize().width / 2, 150});
    player.expectText(text(kAllServers));
    // The list's one row is empty, and choosing it chooses nothing.
    player.tap(Point{winSize().width / 2, 360});
    player.expectGone(text(kAllServers));
    EXPECT_FALSE(player.sees(text(kStart)));
}

}  // namespace
}  // namespace kvor
