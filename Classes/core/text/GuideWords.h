#pragma once

#include <string>
#include <vector>

namespace kvor {

enum class TipType { Loading = 1, ArenaResult = 2 };

/// The tips of the loading screen and the arena's result screen, read on first use.
class GuideWords {
public:
    static GuideWords* GetInstence();
    static void DeleteInstence();

    GuideWords();

    /// "" when there is no tip of the type.
    std::string Random(TipType type) const;
    /// Different tips; fewer than asked for when there are not enough.
    std::vector<std::string> RandomMore(TipType type, int count) const;

private:
    struct TWord {
        TipType Type;
        std::string Des;
    };

    std::vector<TWord> words_;
};

}  // namespace kvor
