#pragma once

#include <functional>
#include <string>

namespace engine {

/// printf into a string of any length.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

enum class LogLevel { Info, Error };

/// Both may be called from any thread.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* pattern, ...);

/// For what only a defect in the program or its assets can cause, such as a missing picture.
/// A refused request or a lost connection is information, not an error.
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Replaces the destination of the log and returns the former one. The default writes errors to stderr.
LogSink setLogSink(LogSink sink);

}  // namespace engine
