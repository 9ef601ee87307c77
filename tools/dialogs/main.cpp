// Compiles the dialog scripts of the languages into the data folder at build time:
//   larkspire_dialogs GAME_FOLDER en [LANGUAGE...]
// English's script gives the dialog file every language shares and English's lines; each
// further language must hold the same dialogs (conditions, speakers, order) and gives its
// own lines. Problems are printed as "file:line: text" and end the tool with status 1,
// writing nothing.
// The files written get the rights of the committed script, readable by everyone, so any
// user running the game from the checkout reads them as they read the committed data.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "campaign/dialogs/DialogScript.h"
#include "platform/FileSystem.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: larkspire_dialogs GAME_FOLDER en [LANGUAGE...]\n");
        return 2;
    }
    const std::string game = std::string(argv[1]) + "/";
    const std::string charsPath = game + "data/DialogChars.txt";
    const auto charsText = FileSystem::ReadText(charsPath);
    if (!charsText) {
        std::fprintf(stderr, "%s: cannot be read\n", charsPath.c_str());
        return 1;
    }
    DataProblems problems;
    const auto chars = DialogScript::ParseChars(*charsText, charsPath, &problems);
    std::vector<std::pair<std::string, DialogScript::Output>> compiled;
    for (int i = 2; i < argc; ++i) {
        const std::string language = argv[i];
        const std::string scriptPath = game + "local/" + language + "/txt/DialogsInput.txt";
        const auto script = FileSystem::ReadText(scriptPath);
        if (!script) {
            std::fprintf(stderr, "%s: cannot be read\n", scriptPath.c_str());
            return 1;
        }
        DialogScript::Output out = DialogScript::Compile(*script, chars, scriptPath);
        problems.insert(problems.end(), out.problems.begin(), out.problems.end());
        if (!compiled.empty() && out.problems.empty()) {
            const std::string why = DialogScript::CompareStructure(compiled.front().second, out);
            if (!why.empty()) problems.push_back({scriptPath, 0, why});
        }
        compiled.emplace_back(language, std::move(out));
    }
    for (const DataProblem& p : problems) std::fprintf(stderr, "%s\n", p.ToString().c_str());
    if (!problems.empty()) return 1;
    const std::string datPath = game + "data/dialogs.dat";
    if (!FileSystem::WriteBytes(datPath, DialogScript::EncodeForFile(compiled.front().second.dialogs))) {
        std::fprintf(stderr, "%s: the compiled dialogs cannot be written\n", datPath.c_str());
        return 1;
    }
    // A new file is written private to its owner (as the game's saves are); these are data.
    std::vector<std::string> written = {datPath};
    for (const auto& [language, out] : compiled) {
        const std::string linesPath = game + "local/" + language + "/txt/Dialogs.txt";
        if (!FileSystem::WriteBytes(linesPath, DialogScript::EncodeForFile(out.lines))) {
            std::fprintf(stderr, "%s: the spoken lines cannot be written\n", linesPath.c_str());
            return 1;
        }
        written.push_back(linesPath);
    }
    struct stat committed {};
    const std::string script = game + "local/en/txt/DialogsInput.txt";
    const mode_t rights =
        (::stat(FileSystem::Resolve(script).c_str(), &committed) == 0 ? committed.st_mode & 0777 : 0644) |
        0444;
    for (const std::string& path : written)
        if (::chmod(FileSystem::Resolve(path).c_str(), rights) != 0) {
            std::fprintf(stderr, "%s: its rights cannot be set\n", path.c_str());
            return 1;
        }
    return 0;
}
