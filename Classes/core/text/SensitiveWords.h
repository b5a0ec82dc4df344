#pragma once

#include <string>
#include <vector>

namespace kvor {

/// The words that may not appear in player names or in chat, read on first use.
class SensitiveWords {
public:
    static SensitiveWords* GetInstence();
    static void DeleteInstence();

    SensitiveWords();

    /// Only letters, digits and double-byte characters, and no listed word.
    bool IsNameLegal(const std::string& name) const;
    /// Masks listed words, even spaced-out ones. A line that had any also loses its blanks.
    std::string TransForm(const std::string& line) const;

private:
    std::vector<std::string> barredInNames_;
    std::vector<std::string> maskedInChat_;
};

}  // namespace kvor
