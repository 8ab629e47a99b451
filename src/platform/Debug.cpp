#include "platform/Debug.h"

#include "platform/Engine.h"
#include "platform/StringUtil.h"

#include <cstdio>

namespace vh {

void Log::write(LogLevel level, std::string_view text) {
    // Bounded so that a runaway log line in a long run cannot exhaust memory.
    constexpr size_t kMaxEntries = 100000;
    if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin(), entries_.begin() + kMaxEntries / 2);
    entries_.push_back({level, std::string(text)});
    if (level >= echoFrom_) {
        const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "log";
        // A line may carry names from a script or a file: shown on one line, harmless to a terminal.
        std::string shown = StringUtil::shown(text, 4000);
        std::fprintf(stderr, "[%s] %s\n", tag, shown.c_str());
    }
}

bool Log::contains(std::string_view fragment) const { return count(fragment) > 0; }

// Counts matching entries, not occurrences, among those still kept.
size_t Log::count(std::string_view fragment) const {
    size_t n = 0;
    for (auto& e : entries_)
        if (e.text.find(fragment) != std::string::npos) ++n;
    return n;
}

namespace {
void write(LogLevel level, std::string_view text) {
    if (Engine* e = Engine::currentOrNull()) e->log().write(level, text);
    else std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}
} // namespace

void Debug::log(std::string_view text) { write(LogLevel::Info, text); }
void Debug::logWarning(std::string_view text) { write(LogLevel::Warning, text); }
void Debug::logError(std::string_view text) { write(LogLevel::Error, text); }

} // namespace vh
