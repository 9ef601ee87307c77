/*
 * Sends every report through Report, under one mutex, into a state created on first use. Each
 * entry is kept for tests, up to 10000. Writing to standard error is filtered: quiet silences
 * everything, Info is written only while verbose, and Error and Warning are written once per
 * distinct pair of level and text. Clear empties both the kept entries and that set of written
 * texts.
 */
#include "core/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<LogEntry> entries;
    std::set<std::pair<LogLevel, std::string>> written;
    bool verbose = false;
    bool quiet = false;
};

LogState& State() {
    static LogState state;
    return state;
}

// Entries kept for tests are bounded so a long run cannot grow without limit.
constexpr size_t kMaxEntries = 10000;

void Report(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Past the cap, new entries are no longer kept but are still written.
    if (s.entries.size() < kMaxEntries) s.entries.push_back({level, std::string(text)});
    // The entry is stored before the quiet check, so tests that silence output still see what was
    // reported.
    if (s.quiet) return;
    if (level == LogLevel::Info) {
        if (!s.verbose) return;
        std::fprintf(stderr, "> %.*s\n", static_cast<int>(text.size()), text.data());
        return;
    }
    // The emplace fails when the same level and text were written before. The same text at the
    // other level is still written once.
    if (!s.written.emplace(level, std::string(text)).second) return;
    // Info has returned above, so only Error and Warning reach this point.
    const char* tag = level == LogLevel::Error ? "error" : "warning";
    std::fprintf(stderr, "%s: %.*s\n", tag, static_cast<int>(text.size()), text.data());
}
}  // namespace

void Log::Error(std::string_view text) {
    Report(LogLevel::Error, text);
}
void Log::Warning(std::string_view text) {
    Report(LogLevel::Warning, text);
}
void Log::Info(std::string_view text) {
    Report(LogLevel::Info, text);
}

void Log::SetVerbose(bool on) {
    std::lock_guard lock(State().mutex);
    State().verbose = on;
}
bool Log::Verbose() {
    std::lock_guard lock(State().mutex);
    return State().verbose;
}
void Log::SetQuiet(bool on) {
    std::lock_guard lock(State().mutex);
    State().quiet = on;
}

std::vector<LogEntry> Log::Entries() {
    std::lock_guard lock(State().mutex);
    // Returns a copy, so the caller can read it while other threads go on reporting.
    return State().entries;
}

bool Log::Has(LogLevel level, std::string_view part) {
    std::lock_guard lock(State().mutex);
    for (const LogEntry& e : State().entries)
        if (e.level == level && e.text.find(part) != std::string::npos) return true;
    return false;
}

int Log::Count(LogLevel level) {
    std::lock_guard lock(State().mutex);
    int n = 0;
    for (const LogEntry& e : State().entries) n += e.level == level;
    return n;
}

int Log::Count(LogLevel level, std::string_view part) {
    std::lock_guard lock(State().mutex);
    int n = 0;
    for (const LogEntry& e : State().entries) n += e.level == level && e.text.find(part) != std::string::npos;
    return n;
}

void Log::Clear() {
    std::lock_guard lock(State().mutex);
    State().entries.clear();
    // Clearing the written set means a text reported after Clear is written to standard error
    // again.
    State().written.clear();
}
