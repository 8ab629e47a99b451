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
    // Echo new lines to standard error (the headless runner turns this on with --verbose).
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<LogEntry> entries_;
    bool echo_ = false;
};

class Debug {
public:
    static void log(std::string_view text);
    static void logWarning(std::string_view text);
    static void logError(std::string_view text);
};

} // namespace vh
