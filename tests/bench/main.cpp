// Measures how fast the game runs and how much memory it takes, and prints each figure as "name: value".
// It fails only when the game does, never on a figure.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tests/bench/Bench.h"

namespace {

/// Faults of the game go to standard error, so that standard output holds only the figures.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            std::cerr << (result.file_name() ? result.file_name() : "") << ":" << result.line_number() << ": "
                      << result.summary() << '\n';
    }
};

void quietenGoogleTest() {
    auto& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
}

/// Each group has a process of its own, so that no figure carries the memory or the state of another.
bool runAlone(void (*measure)()) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        quietenGoogleTest();
        try {
            measure();
        } catch (const testing::AssertionException&) {
            // Reported already.
        } catch (const std::exception& error) {
            std::cerr << "kvor-bench: " << error.what() << '\n';
            std::_Exit(EXIT_FAILURE);
        }
        std::fflush(stdout);
        std::_Exit(testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

/// `kvor-bench battles frames` runs only those groups, as for profiling one of them.
int main(int argc, char** argv) {
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    bool succeeded = true;
    for (const auto& [name, measure] : std::initializer_list<std::pair<std::string, void (*)()>>{
             {"frames", bench::measureFrames},
             {"sprites", bench::measureSprites},
             {"battles", bench::measureBattles},
             {"startup", bench::measureFirstFrame},
             {"screens", bench::measureScreens},
             {"memory", bench::measureBattleMemory},
         }) {
        if (wanted.empty() || std::ranges::find(wanted, name) != wanted.end())
            succeeded = runAlone(measure) && succeeded;
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
