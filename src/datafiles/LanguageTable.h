#pragma once
// What a language folder says about counting and numbers ("language.txt"): its own name,
// which form of a counted word a number takes, and how numbers are grouped. A table, so a
// new language needs a translator, not a programmer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/DataProblem.h"

class LanguageTable {
  public:
    // One test of a plural form: the number itself, or its remainder by `modulo`, is (or,
    // with `negate`, is not) in one of the ranges.
    struct Test {
        int64_t modulo = 0;  // 0: the number itself
        bool negate = false;
        std::vector<std::pair<int64_t, int64_t>> ranges;
    };
    // A form is taken when all its tests hold; forms are tried in order and a number no
    // form takes uses the form after the last.
    using Form = std::vector<Test>;

    std::string name = "English";  // shown in the options, in the language itself
    std::string thousands = ",";   // between groups of three digits
    std::vector<Form> forms;       // empty: every number takes the first form

    // Reads "key = value" lines ('#' starts a comment): Name, Thousands (a character, or
    // the word "space"), Plural. Problems are named with `path` and their line; what is
    // wrong keeps its default.
    static LanguageTable Parse(std::string_view text, const std::string& path, DataProblems* problems);
    // English's rules ("n = 1"), used when a language has no table.
    static LanguageTable Reference();

    // Which of the word's forms (from 0) a count takes.
    size_t FormOf(int64_t n) const;
    // The number with its groups of three digits separated.
    std::string Number(int64_t n) const;
    // `forms` holds the text's forms separated by '|'; the one the count takes comes
    // back with every '#' replaced by the number. A missing form falls to the last given.
    std::string Count(int64_t n, std::string_view forms) const;
};
