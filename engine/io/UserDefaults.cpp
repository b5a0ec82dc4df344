/*
 * Keeps settings as text in one file and goes back to it on every call. The typed getters and
 * setters convert to and from strings and go through getString() and setString(); a setter loads
 * all the values, changes one and writes the whole file again. Nothing is cached, so a change that
 * cannot be saved is lost.
 */
#include "engine/io/UserDefaults.h"

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// One quoted key and value a line: unlike JSON it takes any bytes, and keys hold account names.
constexpr const char* kFileName = "UserDefaults.txt";
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";

using Values = std::map<std::string, std::string>;

std::string filePath() {
    return files::writableFolder() + kFileName;
}

// The file is tiny and seldom read, so it is the only copy and follows the writable folder.
Values load() {
    Values values;
    std::istringstream lines(files::read(filePath()).value_or(""));
    // Reading ends at the first pair that does not parse; a key that appears twice keeps its later
    // value.
    for (std::string key, value; lines >> std::quoted(key) >> std::quoted(value);)
        values[key] = value;
    return values;
}

void save(const Values& values) {
    std::ostringstream lines;
    for (const auto& [key, value] : values)
        lines << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    if (!files::writeAtomically(filePath(), lines.str()))
        logInfo("Cannot save the settings to %s", filePath().c_str());
}

template <class Number>
Number numberOr(const std::string& text, Number fallback) {
    // from_chars leaves the fallback alone when the text does not start with a number or the
    // number does not fit: with a fallback of 7, "12px" gives 12 and "px" gives 7.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

}  // namespace

bool UserDefaults::getBool(const std::string& key, bool fallback) const {
    // A stored value other than "true" counts as false, whatever the fallback.
    return getString(key, fallback ? kTrue : kFalse) == kTrue;
}

int UserDefaults::getInt(const std::string& key, int fallback) const {
    return numberOr(getString(key), fallback);
}

float UserDefaults::getFloat(const std::string& key, float fallback) const {
    return numberOr(getString(key), fallback);
}

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) const {
    const Values values = load();
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void UserDefaults::setBool(const std::string& key, bool value) {
    setString(key, value ? kTrue : kFalse);
}

void UserDefaults::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void UserDefaults::setFloat(const std::string& key, float value) {
    // Nine significant digits bring any finite float back exactly: 0.1f is stored as 0.100000001.
    setString(key, format("%.9g", static_cast<double>(value)));
}

void UserDefaults::setString(const std::string& key, const std::string& value) {
    Values values = load();
    // Setting the value already stored costs a read but no write.
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values[key] = value;
    save(values);
}

UserDefaults& userDefaults() {
    static UserDefaults instance;
    return instance;
}

}  // namespace engine
