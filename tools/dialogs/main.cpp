// Compiles a language's dialog script into the data folder at build time:
//   larkspire_dialogs GAME_FOLDER LANGUAGE
// Problems are printed as "file:line: text" and end the tool with status 1, writing nothing.
// The files written get the rights of the committed script, readable by everyone, so any
// user running the game from the checkout reads them as they read the committed data.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "campaign/dialogs/DialogScript.h"
#include "platform/FileSystem.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: larkspire_dialogs GAME_FOLDER LANGUAGE\n");
        return 2;
    }
    const std::string game = std::string(argv[1]) + "/";
    const std::string language = argv[2];
    const std::string charsPath = game + "data/DialogChars.txt";
    const std::string scriptPath = game + "local/" + language + "/txt/DialogsInput.txt";
    const auto charsText = FileSystem::ReadText(charsPath);
    const auto script = FileSystem::ReadText(scriptPath);
    if (!charsText || !script) {
        std::fprintf(stderr, "%s: cannot be read\n", (!charsText ? charsPath : scriptPath).c_str());
        return 1;
    }
    DataProblems problems;
    const auto chars = DialogScript::ParseChars(*charsText, charsPath, &problems);
    DialogScript::Output out = DialogScript::Compile(*script, chars, scriptPath);
    problems.insert(problems.end(), out.problems.begin(), out.problems.end());
    for (const DataProblem& p : problems) std::fprintf(stderr, "%s\n", p.ToString().c_str());
    if (!problems.empty()) return 1;
    const std::string datPath = game + "data/dialogs.dat";
    const std::string linesPath = game + "local/" + language + "/txt/Dialogs.txt";
    if (!FileSystem::WriteBytes(datPath, DialogScript::EncodeForFile(out.dialogs)) ||
        !FileSystem::WriteBytes(linesPath, DialogScript::EncodeForFile(out.lines))) {
        std::fprintf(stderr, "%s: the compiled dialogs cannot be written\n", datPath.c_str());
        return 1;
    }
    // A new file is written private to its owner (as the game's saves are); these are data.
    struct stat committed {};
    const mode_t rights =
        (::stat(FileSystem::Resolve(scriptPath).c_str(), &committed) == 0 ? committed.st_mode & 0777 : 0644) |
        0444;
    for (const std::string& path : {datPath, linesPath})
        if (::chmod(FileSystem::Resolve(path).c_str(), rights) != 0) {
            std::fprintf(stderr, "%s: its rights cannot be set\n", path.c_str());
            return 1;
        }
    return 0;
}
