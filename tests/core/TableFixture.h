/*
 * Puts test tables into the sandbox's Update folder, which is searched for game files while the
 * fixture lives, and has the game reload its tables from there.
 */
#pragma once

#include "core/BuildSettings.h"
#include "engine/io/Files.h"
#include "tests/support/GameFixture.h"

namespace support {

/// Lets a test put its own tables before the packaged ones, as a resource update does.
class TableFixture : public GameFixture {
protected:
    TableFixture() { engine::files::setSearchFolders({sandbox.folder() + "Update/"}); }
    ~TableFixture() override { engine::files::setSearchFolders({}); }

    void download(const std::string& path, std::string content) {
        const std::string_view key = kvor::build::tableKey();
        // Tables under xml/ are stored scrambled: byte i is XORed with key[i % key.size()], and
        // the same step applied again restores the plain text. Other paths are written as they
        // are.
        if (path.starts_with("xml/")) {
            for (std::size_t at = 0; at < content.size(); ++at)
                content[at] = static_cast<char>(content[at] ^ key[at % key.size()]);
        }
        ASSERT_TRUE(engine::files::writeAtomically(sandbox.folder() + "Update/" + path, content));
    }

    void loadTable(const std::string& path, const std::string& records) {
        download(path, "<Root>" + records + "</Root>");
        kvor::game().ReloadXml();
    }
};

}  // namespace support
