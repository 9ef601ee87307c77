#pragma once
// Missing pictures and sounds are reported once per file, on standard error, and the game
// goes on: a box per file would stop play for something the player cannot fix.

#include <string>

class MissingFiles {
  public:
    // Prints prefix + path the first time this path is reported; true when it printed.
    static bool Report(const std::string& prefix, const std::string& path);
    static void Forget();
};
