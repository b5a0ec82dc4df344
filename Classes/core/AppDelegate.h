#pragma once

#include "core/Engine.h"

namespace kvor {

/// The game as the shell sees it. Its destruction ends every singleton, so another can be launched after it.
class AppDelegate : public Application {
public:
    AppDelegate() = default;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;
    ~AppDelegate() override;

    /// Fails, with the file's name in the log, when a data table cannot be read.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace kvor
