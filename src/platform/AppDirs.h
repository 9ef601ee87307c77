#pragma once
// The game's folders: the read-only data folder and the per-user folder.

#include <string>

class AppDirs {
  public:
    // "Game/" in the current folder when it exists there, otherwise the "Game" folder
    // beside the executable, otherwise the installed one in ../share/larkspire/ beside
    // it. Read only: nothing is ever written inside it. Always ends with "/".
    static const std::string& BaseDir();
    // $XDG_DATA_HOME/Larkspire/ or ~/.local/share/Larkspire/; "" when there is none (the
    // game then runs without saving). Always ends with "/" when not empty.
    static const std::string& UserDir();
    // The language of the run's texts ("en" until start-up chooses one).
    static const std::string& Language();

    static void SetBaseDir(std::string dir);
    static void SetUserDir(std::string dir);
    static void SetLanguage(std::string code);

    // Finds BaseDir and UserDir from the environment (called once at start-up).
    static void Discover();
    // The data folder as Discover finds it, for a program started in `currentDir` from
    // `executableDir`. When there is none, the one expected beside the executable.
    static std::string FindBaseDir(const std::string& currentDir, const std::string& executableDir);
    // The folder that holds BaseDir (developer switch files live there); "" for the
    // current folder.
    static std::string ProgramDir();
};
