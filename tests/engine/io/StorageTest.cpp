/*
 * Checks file lookup, atomic writing and the saved settings against real files in the scratch
 * folder. The tests redirect the engine's asset, search and writable folders into subfolders of
 * it, then read back what was written.
 */
#include <filesystem>

#include "engine/io/Files.h"
#include "engine/io/UserDefaults.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using StorageTest = support::Stage;

TEST_F(StorageTest, ADownloadedFileShadowsThePackagedOneAtOnce) {
    files::setAssetFolder(scratchPath(""));
    files::setSearchFolders({scratchPath("Update/")});
    writeFile("xml/a.xml", "packaged");
    // Reading before the update exists would expose a remembered location, since the next read
    // must find the new file.
    EXPECT_EQ(files::read("xml/a.xml"), "packaged");

    // The length of 9 is given because the text holds a zero byte, at which it would otherwise
    // end.
    const std::string binary("new\0bytes", 9);
    writeFile("Update/xml/a.xml", binary);
    EXPECT_EQ(files::read("xml/a.xml"), binary);
    EXPECT_EQ(files::fullPath("xml/a.xml"), scratchPath("Update/xml/a.xml"));
    EXPECT_FALSE(files::read("xml"));
    // A name that is found nowhere comes back unchanged.
    EXPECT_EQ(files::fullPath("absent"), "absent");
}

TEST_F(StorageTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    writeFile("taken/inner", "kept");
    // The target is a folder with a file in it, so it cannot be replaced by a file.
    EXPECT_FALSE(files::writeAtomically(scratchPath("taken"), "content"));
    EXPECT_EQ(files::read("taken/inner"), "kept");
    // Only "taken" may be left; a second entry would be a forgotten temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratchPath("")), {}), 1);
}

TEST_F(StorageTest, SettingsKeepAnyBytesAndBelongToTheirFolder) {
    files::setWritableFolder(scratchPath("one/"));
    // Quotes, a backslash, a line break and two bytes that are not valid UTF-8, used as both key
    // and value.
    const std::string awkward = "a \"b\"\\\n\xb5\xc4";
    userDefaults().setString(awkward, awkward);
    userDefaults().setFloat("speed", 1.8f);
    userDefaults().setInt("server", -3);
    userDefaults().setBool("music", false);

    EXPECT_EQ(userDefaults().getString(awkward), awkward);
    EXPECT_EQ(userDefaults().getFloat("speed"), 1.8f);
    EXPECT_EQ(userDefaults().getInt("server"), -3);
    EXPECT_FALSE(userDefaults().getBool("music", true));

    // The new folder has no settings yet, so the defaults must show instead of the values just
    // stored.
    files::setWritableFolder(scratchPath("other/"));
    EXPECT_EQ(userDefaults().getInt("server", 7), 7);
    EXPECT_TRUE(userDefaults().getBool("music", true));
}

}  // namespace
}  // namespace engine
