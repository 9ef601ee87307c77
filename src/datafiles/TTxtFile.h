#pragma once
// Localized line files: a screen's texts, addressed by line number from 1, so a
// translation replaces files and never code. Also the path placeholders of data files.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TTxtFile {
    std::vector<std::string> txt;  // not trimmed: a CR of a CR-LF file stays on its line

    int Lines() const { return static_cast<int>(txt.size()); }
};

TTxtFile NewTxtFile();
// Every "[BDIR]" becomes BaseDir, then every "[LANG]" the language code.
std::string ExpandPath(std::string_view path);
// Every "[BDIR]" becomes BaseDir.
std::string ExpandBaseDir(std::string_view text);
// Picture paths of layouts and story scenes: "#BDIR#" becomes BaseDir, "#LANGDIR#" Language.
std::string ExpandLayoutPath(std::string_view path);
// Each line feed ends a line (empty lines count); text after the last one is a line
// only when it is not empty.
TTxtFile ParseTxtLines(std::string_view text);
// nullopt when the file cannot be read; callers decide whether that is fatal.
std::optional<TTxtFile> LoadTxtFile(std::string_view path);
// Line n from 1; "" for 0 or a number beyond the last line.
std::string GetLine(const TTxtFile& file, int n);
