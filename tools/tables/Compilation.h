#pragma once

#include "tools/tables/CardCatalogue.h"
#include "tools/tables/TableCompiler.h"
#include "tools/tables/TableSource.h"
#include "tools/tables/XmlWriter.h"

namespace packer {

/// What the steps of the table compiler read and write.
struct Compilation {
    const TableSource& source;
    const CardCatalogue& cards;
    CompiledTables output;

    void emit(const std::string& path, const XmlWriter& records);
    /// An empty name stands for none.
    void use(AssetUse::Kind kind, const std::string& name, const Row& row);
};

void compileSkills(Compilation& compilation);
void compileCards(Compilation& compilation);
void compileCampaign(Compilation& compilation);
void compileActionBattles(Compilation& compilation);
void compileRewards(Compilation& compilation);
void compileWords(Compilation& compilation);
void compileLayout(Compilation& compilation);
void checkTutorial(const Compilation& compilation);

}  // namespace packer
