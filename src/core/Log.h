#pragma once
// The one channel through which every subsystem reports problems and progress. Errors and
// warnings go to standard error once per distinct text, so a problem met every frame does
// not flood the terminal; progress lines go there only while verbose output is on. Tests
// read what was reported instead of capturing the streams.

#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Error, Warning, Info };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
  public:
    // Something is wrong and the player or a content author should know (a missing or
    // damaged file, a value that could not be used).
    static void Error(std::string_view text);
    // Something unexpected the game works around without loss.
    static void Warning(std::string_view text);
    // Progress for developers ("Setting up 'MainMenu'..."); written only while verbose.
    static void Info(std::string_view text);

    static void SetVerbose(bool on);
    static bool Verbose();
    // Keeps entries but stops writing to standard error (tests that provoke errors on purpose).
    static void SetQuiet(bool on);

    // Everything reported since the last Clear, in order (repeats included).
    static std::vector<LogEntry> Entries();
    // True when an entry of that level contains the text.
    static bool Has(LogLevel level, std::string_view part);
    static int Count(LogLevel level);
    // How many entries of that level contain the text (to check that something was said once).
    static int Count(LogLevel level, std::string_view part);
    static void Clear();
};
