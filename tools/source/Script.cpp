/*
 * Builds a script from source lines. Each unindented line opens a group that takes in the indented
 * lines below it, and add() then works through the groups in order. Directives fill the palette,
 * templates and sheets or set what applies to the statements after them; other groups are stored
 * as statements, once per loop round. Definitions are shared by all files of a script, while the
 * current sheet, folder and loop start afresh with each file.
 */
#include "tools/source/Script.h"

#include <algorithm>

namespace packer {
namespace {

constexpr int kMaxNesting = 16;

void appendSteps(const SourceLine& line, std::vector<Step>& steps) {
    // Indented markup is kept whole as a step without words, so a '+' or quote inside it has no
    // effect here.
    if (line.indented && line.text.starts_with('<')) {
        steps.push_back({line.where, {}, line.text});
        return;
    }
    // Every line begins a new step, and so does the word after a '+': "a b + c" gives the steps "a
    // b" and "c". A step is created only when its first word arrives, so stray '+' signs leave no
    // empty ones.
    bool startsStep = true;
    for (std::string& word : splitWords(line)) {
        if (word == "+") {
            startsStep = true;
            continue;
        }
        if (std::exchange(startsStep, false))
            steps.push_back({line.where, {}, {}});
        steps.back().words.push_back(std::move(word));
    }
}

std::vector<std::vector<Step>> groupSteps(const std::vector<SourceLine>& file, Problems& problems) {
    std::vector<std::vector<Step>> groups;
    for (const SourceLine& line : file) {
        // One attempt per line, so a bad line is reported and reading goes on.
        problems.attempt([&] {
            if (!line.indented)
                groups.emplace_back();
            if (groups.empty())
                throw SourceError(line.where, "an indented line needs a statement above it");
            appendSteps(line, groups.back());
        });
    }
    // Guarantees that the first step of each group has a word, on which add() relies when it looks
    // at words[0].
    std::erase_if(groups, [](const auto& steps) { return steps.empty() || steps.front().words.empty(); });
    return groups;
}

/// One set of variables for each round of `@for n 1..9` or `@for a b | 1 2 | 3 4`, which may run over many lines.
std::vector<Values> loopRounds(const std::vector<Step>& steps) {
    std::vector<std::vector<std::string>> rows;
    for (const Step& step : steps) {
        // Both a new step and a '|' start a row. "@for a b | 1 2 | 3 4" gives the names a and b,
        // then the rounds a=1 b=2 and a=3 b=4.
        rows.emplace_back();
        for (const std::string& word : step.words) {
            if (word == "|")
                rows.emplace_back();
            else if (word != "@for")
                rows.back().push_back(withoutQuotes(word));
        }
    }
    // Drops rows left empty by a '|' at the start or end of a line.
    std::erase_if(rows, [](const auto& row) { return row.empty(); });
    std::vector<Values> rounds;
    // A single row of two words is a range that includes both ends: "n 1..3" gives 1, 2 and 3. A
    // descending range gives no round and ends at the error below.
    if (rows.size() == 1 && rows[0].size() == 2) {
        const auto [first, last] = splitPair(rows[0][1], "..");
        for (double n = toNumber(first); n <= toNumber(last); ++n)
            rounds.push_back({{rows[0][0], toText(n)}});
    }
    for (size_t row = 1; row < rows.size(); ++row) {
        if (rows[row].size() != rows[0].size())
            throw std::runtime_error("row " + std::to_string(row) + " of @for needs one value for each name");
        Values& variables = rounds.emplace_back();
        for (size_t column = 0; column < rows[0].size(); ++column)
            variables[rows[0][column]] = rows[row][column];
    }
    if (rounds.empty())
        throw std::runtime_error("@for needs a range or rows of values");
    return rounds;
}

}  // namespace

NestingGuard::NestingGuard(int& depth) : depth_(depth) {
    // The count rises only after the check, so a refused guard leaves it unchanged; no destructor
    // runs for an object whose constructor throws.
    if (depth_ == kMaxNesting)
        throw std::runtime_error("this uses itself");
    ++depth_;
}

void Script::add(const std::vector<SourceLine>& file, Problems& problems) {
    std::string sheet;
    std::string folder;
    // One round without variables, so a statement with no loop is stored once.
    std::vector<Values> rounds(1);
    for (const std::vector<Step>& steps : groupSteps(file, problems)) {
        const Location& where = steps.front().where;
        const std::vector<std::string>& words = steps.front().words;
        problems.attempt(where, [&] {
            if (!words[0].starts_with('@')) {
                // Taking the rounds resets them, so a loop applies only to the next statement.
                // Directives in between leave it waiting.
                for (Values& variables : std::exchange(rounds, std::vector<Values>(1)))
                    statements.push_back({where, steps, std::move(variables), sheet, folder});
            } else if (words[0] == "@for") {
                rounds = loopRounds(steps);
            } else if (words[0] == "@template" && words.size() > 1) {
                defineTemplate(steps);
            } else if (words[0] == "@color" && words.size() == 3) {
                // Claiming comes first, so a duplicate throws before it can replace the earlier
                // colour. The prefix lets a colour and a template share a name.
                names_.claim("@color " + words[1], where);
                palette[words[1]] = Color::parse(words[2]).text();
            } else if (words[0] == "@sheet" && words.size() == 2) {
                // A sheet and a folder exclude each other; setting either clears the other.
                sheet = sheets.emplace_back(words[1]);
                folder.clear();
            } else if (words[0] == "@folder" && words.size() == 2) {
                folder = words[1];
                sheet.clear();
            } else {
                // Known directives with the wrong number of words end here too.
                throw std::runtime_error("unknown or incomplete directive " + words[0]);
            }
        });
    }
}

// Works on its own copy of the steps, as it takes out the first one. In "@template box w=1" the
// name is box, the words after it are parameters, and the remaining steps form the body.
void Script::defineTemplate(std::vector<Step> steps) {
    const Step head = std::move(steps.front());
    steps.erase(steps.begin());
    names_.claim("@template " + head.words[1], head.where);
    templates[head.words[1]] = {parseParameters(std::span(head.words).subspan(2)), std::move(steps)};
}

Script Script::load(const std::filesystem::path& folder, std::string_view extension, Problems& problems) {
    Script script;
    for (const auto& path : findSources(folder, extension))
        script.add(readLines(path), problems);
    return script;
}

}  // namespace packer
