/*
 * Replaces each {expression} in a text by its value. Evaluator reads an expression from left to
 * right and computes as it goes, each method handling one level of precedence and calling the next
 * tighter one. Values travel between them as text and become numbers or colours only where an
 * operator or function needs them, with names looked up in the Scope.
 */
#include "tools/source/Expression.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace packer {
namespace {

using Arguments = std::vector<std::string>;

std::string gradient(std::string_view kind, const Arguments& colors, const Scope& scope) {
    std::string reference = std::string(kGradientPrefix).append(kind);
    // Palette names are turned into hex digits here, so the reference can be understood without
    // the scope. An opaque red adds "-ff0000ff".
    for (const std::string& color : colors)
        reference += "-" + scope.toColor(color).text().substr(1);
    return reference + ")";
}

std::string callFunction(const std::string& name, const Arguments& arguments, const Scope& scope) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    // Name and count must both match, so a known function with the wrong number of arguments ends
    // at the error below.
    const auto is = [&](std::string_view function, size_t count) {
        return name == function && arguments.size() == count;
    };
    // Arguments are converted only on use, so each function decides which of them must be numbers
    // and which colours.
    const auto number = [&](size_t index) { return toNumber(arguments[index]); };
    const auto color = [&](size_t index) { return scope.toColor(arguments[index]); };
    const auto towardsGrey = [&](int level) {
        // The grey takes the colour's own alpha, so blending leaves transparency as it was:
        // light(#000000, 0.5) gives "#808080ff".
        return color(0).mixed({{level, level, level, color(0).channels[3]}}, number(1)).text();
    };

    if ((name == "grad" || name == "hgrad" || name == "radial") && arguments.size() >= 2)
        return gradient(name, arguments, scope);
    if (is("light", 2) || is("dark", 2))
        return towardsGrey(name == "light" ? 255 : 0);
    if (is("mix", 3))
        return color(0).mixed(color(1), number(2)).text();
    if (is("alpha", 2))
        return color(0).withAlpha(number(1)).text();
    if (is("min", 2))
        return toText(std::min(number(0), number(1)));
    if (is("max", 2))
        return toText(std::max(number(0), number(1)));
    if (is("abs", 1))
        return toText(std::abs(number(0)));
    if (is("round", 1))
        return toText(std::round(number(0)));
    if (is("sin", 1))
        return toText(std::sin(number(0) * kRadiansPerDegree));
    if (is("cos", 1))
        return toText(std::cos(number(0) * kRadiansPerDegree));
    // The arguments come as x, then y: angle(0, 1) is 90.
    if (is("angle", 2))
        return toText(std::atan2(number(1), number(0)) / kRadiansPerDegree);
    throw std::runtime_error("no function '" + name + "' takes " + std::to_string(arguments.size()) + " arguments");
}

double calculate(double left, char operation, double right) {
    if ((operation == '/' || operation == '%') && right == 0)
        throw std::runtime_error("division by zero");
    switch (operation) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '/': return left / right;
        // Comparisons yield 1 or 0, which isTrue() reads back from the text.
        case '<': return left < right;
        case '>': return left > right;
        // Only '%' gets here. The result takes the sign of the left side: -7 % 3 is -1.
        default: return std::fmod(left, right);
    }
}

/// Evaluates while it reads, by recursive descent. Every value is a text.
class Evaluator {
public:
    Evaluator(std::string_view source, const Scope& scope) : source_(source), rest_(source), scope_(scope) {}

    std::string value() {
        std::string result = choice();
        skipBlanks();
        // The whole source must be used up, so "1 2" is an error and not 1.
        if (!rest_.empty())
            fail();
        return result;
    }

private:
    // Reading and evaluating are one, so both branches are computed and an error in the one not
    // chosen is raised too. The recursion lets a further choice follow the colon without
    // parentheses.
    std::string choice() {
        std::string condition = equality();
        if (!accept("?"))
            return condition;
        const std::string whenTrue = choice();
        expect(":");
        const std::string whenFalse = choice();
        return isTrue(condition) ? whenTrue : whenFalse;
    }

    // Compares texts, which lets it work on colours and words: a literal 1.0 differs from 1, but
    // 1.0 + 0 equals it, as arithmetic writes its result in one form.
    std::string equality() {
        std::string left = arithmetic(0);
        if (accept("=="))
            return toText(left == arithmetic(0));
        if (accept("!="))
            return toText(left != arithmetic(0));
        return left;
    }

    // Level 0 binds loosest. In 1 + 2 * 3, level 1 reads 1 and '+', then asks level 2, which
    // returns 6, giving 7. A lone operand passes through untouched, so it needn't be a number.
    std::string arithmetic(size_t level) {
        static constexpr std::array<std::string_view, 3> kOperatorsByLevel = {"<>", "+-", "*/%"};
        if (level == kOperatorsByLevel.size())
            return operand();
        std::string left = arithmetic(level + 1);
        // Looping makes operators of one level group from the left: 10 - 4 - 3 is 3. Each step
        // goes through toText() and is rounded, so 1 / 3 * 3 gives 0.99999.
        while (const char operation = acceptOneOf(kOperatorsByLevel[level]))
            left = toText(calculate(toNumber(left), operation, toNumber(arithmetic(level + 1))));
        return left;
    }

    std::string operand() {
        if (accept("-"))
            return toText(-toNumber(operand()));
        if (accept("(")) {
            std::string inner = choice();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            // Blanks inside the quotes are kept, and there is no way to escape a quote.
            std::string literal = takeWhile([](char c) { return c != '\''; });
            expect("'");
            return literal;
        }
        // The failed accept() calls above have already skipped the blanks. A minus is not part of
        // a word, so a-b subtracts.
        std::string word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '.' || c == '#'; });
        if (word.empty())
            fail();
        // Numbers and colours stand for themselves and are checked only when something converts
        // them.
        if (!std::isalpha(static_cast<unsigned char>(word[0])))
            return word;
        return accept("(") ? callFunction(word, arguments(), scope_) : scope_.text(word);
    }

    Arguments arguments() {
        // At least one argument is required; "f()" fails here.
        Arguments values{choice()};
        while (accept(","))
            values.push_back(choice());
        expect(")");
        return values;
    }

    template <class Predicate>
    std::string takeWhile(Predicate predicate) {
        std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, predicate));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // With nothing but blanks left the search returns npos, which the minimum cuts down to the
    // remaining length.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

    // Skips blanks even if the token is missing, but consumes the token only when it is there.
    bool accept(std::string_view token) {
        skipBlanks();
        const bool found = rest_.starts_with(token);
        rest_.remove_prefix(found ? token.size() : 0);
        return found;
    }

    char acceptOneOf(std::string_view operators) {
        // The test itself consumes the operator it finds, and the search stops at that first
        // match.
        const auto found = std::ranges::find_if(operators, [this](char c) { return accept({&c, 1}); });
        return found == operators.end() ? '\0' : *found;
    }

    void expect(std::string_view token) {
        if (!accept(token))
            fail();
    }

    [[noreturn]] void fail() const { throw std::runtime_error("cannot read {" + std::string(source_) + "}"); }

    std::string_view source_;
    std::string_view rest_;
    const Scope& scope_;
};

template <class Finish>
std::string replaceExpressions(std::string_view text, const Scope& scope, Finish finish) {
    std::string result;
    // The text shrinks past each closing brace, so values are not searched for braces again. With
    // w as 3, "width={w*2}" becomes "width=6".
    for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos)
            throw std::runtime_error("the braces do not match");
        result += text.substr(0, open);
        result += finish(Evaluator(text.substr(open + 1, close - open - 1), scope).value());
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace

std::string interpolate(std::string_view text, const Scope& scope) {
    return replaceExpressions(text, scope, [](std::string value) { return value; });
}

std::string interpolateMarkup(std::string_view text, const Scope& scope) {
    return replaceExpressions(text, scope, [&](const std::string& value) { return scope.resolved(value); });
}

}  // namespace packer
