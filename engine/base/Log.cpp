/*
 * Formats printf-style messages and hands them to one replaceable sink. The variadic functions
 * share formatList, and both log calls end in write, which takes the lock after the text is ready.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink = [](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error)
        std::fprintf(stderr, "error: %s\n", line.c_str());
};

std::string formatList(const char* pattern, va_list arguments) {
    va_list measured;
    // Measuring consumes a va_list, so it runs on a copy and leaves the original for the second
    // pass.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The extra byte is for the terminator: 42 through %d measures 2 and is written with room for
    // 3.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

void write(LogLevel level, const std::string& line) {
    // Held while the sink runs and not recursive, so a sink must not log or call setLogSink
    // itself.
    const std::lock_guard lock(sinkMutex);
    if (currentSink)
        currentSink(level, line);
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void logInfo(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Info, formatList(pattern, arguments));
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, formatList(pattern, arguments));
    va_end(arguments);
}

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace engine
