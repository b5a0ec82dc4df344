#include "engine/io/UserDefaults.h"
#include "tests/engine/StageTest.h"

namespace engine {
namespace {

using StorageTest = StageTest;

TEST_F(StorageTest, ADownloadedFileShadowsThePackagedOneAtOnce) {
    files::setSearchFolders({folder + "Update/"});
    writeFile("xml/a.xml", "packaged");
    EXPECT_EQ(files::read("xml/a.xml"), "packaged");

    const std::string binary("new\0bytes", 9);
    writeFile("Update/xml/a.xml", binary);
    EXPECT_EQ(files::read("xml/a.xml"), binary);
    EXPECT_EQ(files::fullPath("xml/a.xml"), folder + "Update/xml/a.xml");
    EXPECT_FALSE(files::read("xml"));
    EXPECT_EQ(files::fullPath("absent"), "absent");
}

TEST_F(StorageTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    writeFile("taken/inner", "kept");
    EXPECT_FALSE(files::writeAtomically(folder + "taken", "content"));
    EXPECT_EQ(files::read("taken/inner"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(StorageTest, SettingsKeepAnyBytesAndBelongToTheirFolder) {
    const std::string awkward = "a \"b\"\\\n\xb5\xc4";
    userDefaults().setString(awkward, awkward);
    userDefaults().setFloat("speed", 1.8f);
    userDefaults().setInt("server", -3);
    userDefaults().setBool("music", false);

    EXPECT_EQ(userDefaults().getString(awkward), awkward);
    EXPECT_EQ(userDefaults().getFloat("speed"), 1.8f);
    EXPECT_EQ(userDefaults().getInt("server"), -3);
    EXPECT_FALSE(userDefaults().getBool("music", true));

    files::setWritableFolder(folder + "other/");
    EXPECT_EQ(userDefaults().getInt("server", 7), 7);
    EXPECT_TRUE(userDefaults().getBool("music", true));
}

}  // namespace
}  // namespace engine
