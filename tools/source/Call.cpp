/*
 * Sorts the words of a statement into unnamed and named arguments and matches them with declared
 * parameters. Expressions are evaluated while a Call is built, so its methods see plain values.
 * The shift and take methods remove what they return, which lets expectNoMore() reject whatever is
 * left; bind() instead matches the whole call at once and leaves it unchanged.
 */
#include "tools/source/Call.h"

#include <algorithm>

#include "tools/source/Expression.h"
#include "tools/source/SourceFile.h"

namespace packer {
namespace {

void checkArguments(const Call& call, const Parameters& parameters) {
    if (call.unnamed.size() > parameters.size())
        throw std::runtime_error("unexpected word '" + call.unnamed[parameters.size()] + "'");
    for (const auto& argument : call.named) {
        if (std::ranges::count(parameters, argument.first, &Parameters::value_type::first) > 0)
            continue;
        // Stays empty if there are no parameters, so the message then ends after the unknown name.
        std::string known;
        for (const auto& parameter : parameters)
            known += (known.empty() ? "; there are: " : " ") + parameter.first;
        throw std::runtime_error("unknown parameter '" + argument.first + "'" + known);
    }
}

}  // namespace

Parameters parseParameters(std::span<const std::string> words) {
    Parameters parameters;
    for (const std::string& word : words) {
        // Without '=' the position is npos, so the whole word becomes the name and the default is
        // empty. Only the first '=' splits.
        const size_t equals = word.find('=');
        parameters.emplace_back(word.substr(0, equals),
                                equals == std::string::npos ? "" : withoutQuotes(word.substr(equals + 1)));
    }
    return parameters;
}

Parameters parseParameters(std::string_view declaration) {
    return parseParameters(split(declaration, " "));
}

std::pair<std::string, std::string> splitPair(const std::string& text, std::string_view separator) {
    const std::vector<std::string> parts = split(text, separator);
    if (parts.size() > 2)
        throw std::runtime_error("'" + text + "' has more than two parts");
    // With a single part, front() and back() are the same element: "5" gives "5" and "5".
    return {parts.front(), parts.back()};
}

Call::Call(std::span<const std::string> words, const Scope& scope) {
    for (const std::string& word : words) {
        const auto nameEnd = std::ranges::find_if_not(word, [](unsigned char c) { return std::isalnum(c); });
        // A name is a run of letters and digits directly before '='. A word such as "{a==b}"
        // starts with a brace and so stays unnamed. If a name is repeated, the last value wins.
        if (nameEnd != word.begin() && nameEnd != word.end() && *nameEnd == '=')
            named[{word.begin(), nameEnd}] =
                interpolate(withoutQuotes(std::string(nameEnd + 1, word.end())), scope);
        else
            unnamed.push_back(interpolate(withoutQuotes(word), scope));
    }
}

std::string Call::shift(std::string_view what) {
    if (unnamed.empty())
        throw std::runtime_error("expected " + std::string(what));
    std::string first = std::move(unnamed.front());
    unnamed.erase(unnamed.begin());
    return first;
}

std::string Call::take(const std::string& name, std::string fallback) {
    auto argument = named.extract(name);
    return argument ? std::move(argument.mapped()) : std::move(fallback);
}

double Call::takeNumber(const std::string& name, double fallback) {
    return named.contains(name) ? toNumber(take(name)) : fallback;
}

bool Call::takeFlag(std::string_view word) {
    // Removes every occurrence, so a repeated flag counts once and leaves nothing behind.
    return std::erase(unnamed, word) > 0;
}

Scope Call::bind(const Parameters& parameters, Scope scope) const {
    checkArguments(*this, parameters);
    // Parameters are set in order, so a default can use those before it, as in "w=2 h={w}". A
    // named argument comes first, then the unnamed word at the same index, then the default.
    for (size_t i = 0; i < parameters.size(); ++i) {
        const auto& [name, fallback] = parameters[i];
        if (const auto given = named.find(name); given != named.end())
            scope.set(name, given->second);
        else
            scope.set(name, i < unnamed.size() ? unnamed[i] : interpolate(fallback, scope));
    }
    return scope;
}

void Call::expectNoMore() const {
    checkArguments(*this, {});
}

}  // namespace packer
