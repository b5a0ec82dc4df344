#pragma once

#include "tools/source/Call.h"
#include "tools/source/Problems.h"
#include "tools/source/SourceFile.h"

namespace packer {

/// One layer, track or voice: either words or a line of free SVG.
struct Step {
    Location where;
    std::vector<std::string> words;
    std::string markup;
};

/// An unindented line and the indented lines below it.
struct Statement {
    Location where;
    std::vector<Step> steps;
    /// The values of the `@for` above it.
    Values variables;
    /// The `@sheet` or `@folder` above it; at most one is set.
    std::string sheet;
    std::string folder;
};

struct Template {
    Parameters parameters;
    std::vector<Step> steps;
};

/// Counts how deep templates call one another while it lives, and stops one that calls itself.
class NestingGuard {
public:
    explicit NestingGuard(int& depth);
    NestingGuard(const NestingGuard&) = delete;
    ~NestingGuard() { --depth_; }

private:
    int& depth_;
};

/// All sources of one kind, with their directives carried out.
struct Script {
    std::vector<Statement> statements;
    std::map<std::string, Template> templates;
    Values palette;
    std::vector<std::string> sheets;

    void add(const std::vector<SourceLine>& file, Problems& problems);
    static Script load(const std::filesystem::path& folder, std::string_view extension, Problems& problems);

private:
    void defineTemplate(std::vector<Step> steps);

    UniqueNames names_;
};

}  // namespace packer
