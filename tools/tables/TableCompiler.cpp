/*
 * Reads the table files of a folder, builds the shared source and card catalogue, and runs the
 * steps in a fixed order on one Compilation. The steps collect their results through emit and use.
 */
#include "tools/tables/TableCompiler.h"

#include "tools/tables/Compilation.h"

namespace packer {

void Compilation::emit(const std::string& path, const XmlWriter& records) {
    output.files.push_back({path, records.document(), path.starts_with("xml/")});
}

void Compilation::use(AssetUse::Kind kind, const std::string& name, const Row& row) {
    if (!name.empty())
        output.uses.push_back({kind, name, row.where()});
}

CompiledTables compileTables(const std::filesystem::path& folder) {
    std::vector<SourceLine> lines;
    // All files are joined into one list of lines, so a table name may occur only once in the
    // whole folder.
    for (const auto& path : findSources(folder, ".table")) {
        const auto more = readLines(path);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return compileTables(lines);
}

CompiledTables compileTables(const std::vector<SourceLine>& lines) {
    const TableSource source(lines);
    const CardCatalogue cards(source);
    Compilation compilation{source, cards, {}};
    compileSkills(compilation);
    compileCards(compilation);
    compileCampaign(compilation);
    compileActionBattles(compilation);
    compileRewards(compilation);
    compileWords(compilation);
    compileLayout(compilation);
    checkTutorial(compilation);
    // A member is not moved on return by itself; without std::move the tables would be copied.
    return std::move(compilation.output);
}

}  // namespace packer
