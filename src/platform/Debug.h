#pragma once
// The debug log. Every line is kept in the running engine's log, where tests and the console read
// it, and may be echoed to standard error.
#include <string>
#include <string_view>
#include <vector>

namespace vh {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    void write(LogLevel level, std::string_view text);
    const std::vector<LogEntry>& entries() const { return entries_; }
    // True if some line contains `fragment`.
    bool contains(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear() { entries_.clear(); }
    // Echo new lines to standard error: all of them (the runner's --verbose) or none.
    void setEcho(bool echo) { echoFrom_ = echo ? LogLevel::Info : kNoEcho; }
    // Echo the lines of this level and above (the runner shows every error this way).
    void setEchoFrom(LogLevel level) { echoFrom_ = level; }

private:
    static constexpr LogLevel kNoEcho = static_cast<LogLevel>(static_cast<int>(LogLevel::Error) + 1);
    std::vector<LogEntry> entries_;
    LogLevel echoFrom_ = kNoEcho;
};

class Debug {
public:
    static void log(std::string_view text);
    static void logWarning(std::string_view text);
    static void logError(std::string_view text);
};

} // namespace vh
