/*
 * Turns a language's "key = value" table into a LanguageTable and answers with it. Parse starts
 * from Reference and overwrites the name, the digit separator and the plural forms line by line.
 * FormOf runs the forms' tests in order against a count, and Number groups digits with the
 * separator. Count splits a '|'-separated text, lets FormOf pick one piece and puts the grouped
 * number in place of '#'.
 */
#include "datafiles/LanguageTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "datafiles/TextSplit.h"

namespace {
std::string Trimmed(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

// Every piece is trimmed and at least one comes back: "" gives one empty piece and "a;;b" gives
// "a", "", "b", so an empty item reaches the reader and fails there.
std::vector<std::string> SplitOn(std::string_view s, std::string_view sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep, start)) {
        parts.push_back(Trimmed(s.substr(start, at - start)));
        start = at + sep.size();
    }
    parts.push_back(Trimmed(s.substr(start)));
    return parts;
}

// Only one to nine plain digits pass, so values stay at most 999,999,999; "-3" parses but fails v
// >= 0, "+3" is not read by from_chars, and trailing characters fail the end check.
bool ReadNumber(const std::string& s, int64_t& v) {
    if (s.empty() || s.size() > 9) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() && v >= 0;
}

// "n = 1", "n % 10 = 2..4", "n % 100 != 12..14", "n = 0, 1".
bool ReadTest(const std::string& text, LanguageTable::Test& test) {
    const size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    // "!=" is told from "=" by the character before '='; spaces inside the left side are dropped,
    // so "n % 10" and "n%10" read alike.
    test.negate = text[eq - 1] == '!';
    std::string left = Trimmed(text.substr(0, test.negate ? eq - 1 : eq));
    left.erase(std::remove_if(left.begin(), left.end(), [](char c) { return c == ' '; }), left.end());
    if (left.rfind("n%", 0) == 0) {
        // A modulo below 1 fails, so Holds never takes a remainder by zero.
        if (!ReadNumber(left.substr(2), test.modulo) || test.modulo < 1) return false;
    } else if (left != "n") {
        return false;
    }
    for (const std::string& item : SplitOn(text.substr(eq + 1), ",")) {
        const size_t dots = item.find("..");
        int64_t lo = 0, hi = 0;
        if (dots == std::string::npos) {
            if (!ReadNumber(item, lo)) return false;
            hi = lo;
        } else if (!ReadNumber(Trimmed(item.substr(0, dots)), lo) ||
                   !ReadNumber(Trimmed(item.substr(dots + 2)), hi) || hi < lo) {
            return false;
        }
        test.ranges.emplace_back(lo, hi);
    }
    return !test.ranges.empty();
}

// Example "n % 100 != 12..14" with n = 112: v = 12 falls in 12..14, so in is true and the negation
// makes the test fail.
bool Holds(const LanguageTable::Test& test, int64_t n) {
    const int64_t v = test.modulo > 0 ? n % test.modulo : n;
    bool in = false;
    for (const auto& [lo, hi] : test.ranges) in = in || (v >= lo && v <= hi);
    return in != test.negate;
}
}  // namespace

LanguageTable LanguageTable::Reference() {
    LanguageTable table;
    table.forms = {{Test{0, false, {{1, 1}}}}};
    return table;
}

LanguageTable LanguageTable::Parse(std::string_view text, const std::string& path, DataProblems* problems) {
    // Starting from Reference means a key that is absent or rejected keeps English's value; a key
    // given twice takes its last usable line.
    LanguageTable table = Reference();
    const auto report = [&](int line, std::string what) {
        if (problems) problems->push_back({path, line, std::move(what)});
    };
    int number = 0;
    for (const std::string& raw : SplitOn(text, "\n")) {
        ++number;
        const std::string line = Trimmed(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            report(number, "is not \"key = value\"");
            continue;
        }
        const std::string key = Trimmed(line.substr(0, eq));
        const std::string value = Trimmed(line.substr(eq + 1));
        if (key == "Name" && !value.empty() && value.size() <= 40) {
            table.name = value;
        } else if (key == "Thousands" && (value == "space" || (!value.empty() && value.size() <= 4))) {
            // "space" becomes a no-break space; the four-byte limit leaves room for one multi-byte
            // UTF-8 character.
            table.thousands = value == "space" ? "\u00a0" : value;
        } else if (key == "Plural") {
            std::vector<Form> forms;
            bool ok = true;
            for (const std::string& form : SplitOn(value, ";")) {
                Form tests;
                for (const std::string& t : SplitOn(form, " and ")) {
                    Test test;
                    ok = ok && ReadTest(t, test);
                    tests.push_back(test);
                }
                forms.push_back(tests);
            }
            // The rule is all or nothing: one unreadable test or more than five forms keeps the
            // forms held before this line.
            if (ok && forms.size() <= 5)
                table.forms = forms;
            else
                report(number, "the plural rule \"" + value + "\" cannot be read; English's is used");
        } else {
            report(number, "\"" + key + "\" is not a key of the language table, or its value is unusable");
        }
    }
    return table;
}

size_t LanguageTable::FormOf(int64_t n) const {
    if (n < 0) n = -n;
    for (size_t i = 0; i < forms.size(); ++i) {
        bool all = true;
        for (const Test& t : forms[i]) all = all && Holds(t, n);
        if (all) return i;
    }
    // No form matched, so the index just past the last form; with Reference that is 1 for every
    // count but 1 and -1.
    return forms.size();
}

std::string LanguageTable::Number(int64_t n) const {
    const std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out = n < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that starts a group of three counted from the right:
        // 1234567 has seven digits, separators before i = 1 and i = 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += thousands;
        out += digits[i];
    }
    return out;
}

std::string LanguageTable::Count(int64_t n, std::string_view forms) const {
    std::vector<std::string> texts;
    size_t start = 0;
    for (size_t bar = forms.find('|'); bar != std::string_view::npos; bar = forms.find('|', start)) {
        texts.emplace_back(forms.substr(start, bar - start));
        start = bar + 1;
    }
    texts.emplace_back(forms.substr(start));
    // There is always at least one text, and FormOf's answer is clamped to the last: with
    // Reference, Count(3, "# file|# files") takes index 1 and gives "3 files", while "# file"
    // alone serves every count.
    const size_t form = std::min(FormOf(n), texts.size() - 1);
    return ReplaceAll(texts[form], "#", Number(n));
}
