#pragma once
// Ini files: "[section]" headers followed by "key = value" lines. Keys and values read
// from a file are upper-cased, so the format holds numbers, flags and identifiers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/DataProblem.h"

struct TIniParam {
    std::string id;
    std::string data;
    int line = 0;  // the line it was read from; 0 when added by code

    std::string ToString() const { return id + " = " + data; }
    int GetBool() const;  // 1 only for the word TRUE (any letter case)
    float GetFloat() const;
    int GetInt() const;
};

struct TIniBlock {
    std::string name;
    std::vector<TIniParam> params;

    // The value of the first parameter whose key matches in any letter case, else "".
    std::string GetParam(std::string_view key) const;
    int GetParamInt(std::string_view key) const;
    float GetParamFloat(std::string_view key) const;
    void SetParamInt(std::string_view key, int value);
    void SetParamFloat(std::string_view key, float value);
    // Replaces the first matching parameter's value, or appends a new parameter.
    void SetParam(std::string_view key, std::string value);
    std::string ToString() const;
};

// The sections of ini text in order; words before the first section are ignored. Words
// that do not make a "key = value" line are reported with `source` and their line, and
// appended to `problems` when it is given.
std::vector<TIniBlock> ParseIniText(std::string_view text, std::string_view source = {},
                                    DataProblems* problems = nullptr);
// nullopt when the file cannot be read.
std::optional<std::vector<TIniBlock>> LoadIniFile(std::string_view path, DataProblems* problems = nullptr);
// Safe write; false when the file could not be written.
bool SaveIniFile(const std::vector<TIniBlock>& sections, std::string_view path);
TIniBlock NewIniSection(std::string_view name);
