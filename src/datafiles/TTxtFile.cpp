/*
 * Loads a text file by its expanded path and cuts it into lines addressed from 1; the Expand
 * functions replace path placeholders with the base directory and the language.
 */
#include "datafiles/TTxtFile.h"

#include "datafiles/TextSplit.h"
#include "platform/AppDirs.h"
#include "platform/FileSystem.h"

TTxtFile NewTxtFile() {
    return {};
}

std::string ExpandPath(std::string_view path) {
    return ReplaceAll(ExpandBaseDir(path), "[LANG]", AppDirs::Language());
}

std::string ExpandBaseDir(std::string_view text) {
    return ReplaceAll(text, "[BDIR]", AppDirs::BaseDir());
}

std::string ExpandLayoutPath(std::string_view path) {
    return ReplaceAll(ReplaceAll(path, "#BDIR#", AppDirs::BaseDir()), "#LANGDIR#", AppDirs::Language());
}

TTxtFile ParseTxtLines(std::string_view text) {
    TTxtFile file;
    size_t start = 0;
    // Example: "a\n\nb\n" gives "a", "", "b"; the final line feed adds no empty line.
    for (size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', start)) {
        file.txt.emplace_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    if (start < text.size()) file.txt.emplace_back(text.substr(start));
    return file;
}

std::optional<TTxtFile> LoadTxtFile(std::string_view path) {
    auto text = FileSystem::ReadText(ExpandPath(path));
    if (!text) return std::nullopt;
    return ParseTxtLines(*text);
}

std::string GetLine(const TTxtFile& file, int n) {
    if (n < 1 || n > file.Lines()) return {};
    return file.txt[static_cast<size_t>(n - 1)];
}
