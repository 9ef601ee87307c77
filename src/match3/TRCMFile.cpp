/*
 * Reads, queries and writes a brace-grouped text format: named groups in braces hold "key = value,
 * value" lines, with numbers bare and texts quoted. Load resolves the path; LoadText checks brace
 * balance with checkGroups, and only if that passes does readAll build the tree under a root named
 * MAINGROUP. Otherwise the previous root, empty after construction, stays. Lookups take a path
 * joined with "::", where every part but the last names a nested group, matched case-insensitively
 * through upper-cased keys. Setters create missing groups and entries, and save writes the root's
 * child groups back as text. Reading and conversion problems are reported once per line and text.
 */
#include "match3/TRCMFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/Log.h"
#include "datafiles/NumberText.h"
#include "platform/FileSystem.h"
#include "platform/TextEncoding.h"

namespace {
std::string Upper(std::string_view s) {
    return TextEncoding::ToUpper(s);
}
std::string Trim(std::string_view s) {
    return TextEncoding::Trim(s);
}

// "A::B::c" gives A, B and c. A key without "::" is one part, and an empty key is one empty part,
// so parts is never empty.
std::vector<std::string> SplitPath(std::string_view key) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = key.find("::", start);
        if (at == std::string_view::npos) {
            parts.emplace_back(key.substr(start));
            return parts;
        }
        parts.emplace_back(key.substr(start, at - start));
        start = at + 2;
    }
}

// Pieces of the value text between commas; a comma between double quotes does not split.
std::vector<std::string> SplitValues(std::string_view text) {
    std::vector<std::string> pieces;
    std::string cur;
    bool quoted = false;
    for (char c : text) {
        // The quote character stays in the piece, which lets readEntry strip it by position.
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            pieces.push_back(std::move(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last piece is always pushed: "a," gives two pieces, the second one empty, and empty text
    // gives one empty piece.
    pieces.push_back(std::move(cur));
    return pieces;
}

// A text entry's values are each one blank and a quoted text; anything else loses
// characters when read, so it is worth a message.
bool WellQuoted(std::string_view line) {
    // A line without "=", or with a value led by a digit or "-", is not checked. As in readEntry,
    // only the text up to a second "=" counts.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return true;
    std::string_view valueText = line.substr(eq + 1);
    valueText = valueText.substr(0, valueText.find('='));
    const std::string_view trimmed = TextEncoding::TrimView(valueText);
    if (!trimmed.empty() && ((trimmed[0] >= '0' && trimmed[0] <= '9') || trimmed[0] == '-')) return true;
    for (const std::string& piece : SplitValues(valueText))
        if (piece.size() < 3 || piece[0] != ' ' || piece[1] != '"' || piece.back() != '"') return false;
    return true;
}
}  // namespace

// ---------------------------------------------------------------- entry

std::string TRCMEntry::toTxt() const {
    // Texts are written inside quotes after "= " and ", ", which yields exactly the
    // one-blank-then-quote pieces that readEntry strips.
    std::string out = _id + " = ";
    for (size_t i = 0; i < _value.size(); ++i) {
        if (i) out += ", ";
        if (_type == 0) {
            out += "\"" + _value[i] + "\"";
            continue;
        }
        const std::string v = Trim(_value[i]);
        // A blank numeric value is written as 0.
        if (v.empty()) {
            out += "0";
            continue;
        }
        // Values that read as whole, finite and within int range are written as integers, so "3.0"
        // saves as 3. Anything else, such as "2.5" or a non-number, is written trimmed as it was.
        const float f = NumberText::ReadFloat(v);
        if (std::isfinite(f) && f == std::trunc(f) && std::fabs(f) < 2147483647.0f)
            out += NumberText::IntToText(static_cast<int>(f));
        else
            out += v;
    }
    return out;
}

void TRCMEntry::setValue(const std::string& value, int index) {
    // A negative index is ignored. An index past the end grows the list, filling gaps with empty
    // strings, so setting index 2 on a one-value entry leaves index 1 empty.
    if (index < 0) return;
    if (static_cast<int>(_value.size()) > index) {
        _value[index] = value;
        return;
    }
    std::vector<std::string> grown = createArray(index + 1);
    for (size_t i = 0; i < _value.size(); ++i) grown[i] = _value[i];
    grown[index] = value;
    _value = std::move(grown);
}

std::vector<std::string> TRCMEntry::createArray(int n) const {
    return std::vector<std::string>(n > 0 ? n : 0);
}

// ---------------------------------------------------------------- group

std::string TRCMGroup::save(const std::string& indent) const {
    std::string out;
    // The root has an empty id and writes no braces, so its children appear at the top level of
    // the output.
    if (!_id.empty()) out += indent + _id + " {\n";
    if (_listaWpisow.empty()) out += "\n";
    for (const auto& e : _listaWpisow) out += indent + "\t" + e->toTxt() + "\n";
    for (const auto& g : _listaGrup) out += g->save(indent + "\t");
    if (!_id.empty()) out += indent + "}\n\n";
    return out;
}

void TRCMGroup::showGroup(const std::string& indent) const {
    // A developer's dump, written with the progress lines.
    Log::Info(indent + _id + "{");
    if (_listaWpisow.empty()) Log::Info("");
    for (const auto& e : _listaWpisow) Log::Info(indent + "\t" + e->toTxt());
    for (const auto& g : _listaGrup) g->showGroup(indent + "\t");
    Log::Info(indent + "}");
}

TRCMGroup* TRCMGroup::getGroup(std::string_view name) const {
    // Matching uses the upper-cased key; if duplicates exist, the first in insertion order wins.
    const std::string key = Upper(name);
    for (const auto& g : _listaGrup)
        if (g->_key == key) return g.get();
    return nullptr;
}

TRCMEntry* TRCMGroup::getEntry(std::string_view name) const {
    const std::string key = Upper(name);
    for (const auto& e : _listaWpisow)
        if (e->_key == key) return e.get();
    return nullptr;
}

void TRCMGroup::setStringEntry(const std::string& name, const std::string& value, int index) {
    if (TRCMEntry* e = getEntry(name)) {
        e->setValue(value, index);
        return;
    }
    // A new entry is typed as text. An existing entry keeps its type even when a string is written
    // into a number entry.
    _addEntry(name, value, index)->_type = 0;
}

void TRCMGroup::setFloatEntry(const std::string& name, float value, int index) {
    const std::string text = NumberText::FloatToText(value);
    if (TRCMEntry* e = getEntry(name)) {
        e->setValue(text, index);
        return;
    }
    _addEntry(name, text, index)->_type = 1;
}

TRCMEntry* TRCMGroup::_addEntry(const std::string& name, const std::string& value, int index) {
    auto e = std::make_unique<TRCMEntry>();
    e->_id = name;
    e->_key = Upper(name);
    e->setValue(value, index);
    _listaWpisow.push_back(std::move(e));
    return _listaWpisow.back().get();
}

// ---------------------------------------------------------------- file

TRCMFile::TRCMFile() : _grupa(std::make_unique<TRCMGroup>()) {}

std::unique_ptr<TRCMFile> LoadRCMFile(const std::string& path) {
    auto file = std::make_unique<TRCMFile>();
    file->Load(path);
    return file;
}

void TRCMFile::errorMsg(const std::string& text, int line) {
    problem(line, text);
}

void TRCMFile::problem(int line, const std::string& text) const {
    for (const DataProblem& p : problems)
        if (p.line == line && p.text == text) return;  // a value read twice is one problem
    ReportDataProblem({_path, line, text}, &problems);
}

int TRCMFile::Load(const std::string& path) {
    _path = path;
    std::error_code ec;
    // The error code is caught by ec, so a failed conversion leaves _realPath empty instead of
    // throwing.
    _realPath = std::filesystem::absolute(path, ec).string();
    const std::string resolved = FileSystem::Resolve(path);
    // Anything that is not a regular file, whether a missing path or a directory, is reported and
    // leaves the tree as it was.
    if (FileSystem::TypeOf(resolved) != FileType::File) {
        errorMsg("the file is missing");
        return 0;
    }
    auto text = FileSystem::ReadText(resolved);
    // An unreadable file is treated as empty text, which LoadText stops on before parsing.
    return LoadText(path, text ? *text : std::string());
}

int TRCMFile::LoadText(const std::string& name, const std::string& text) {
    // Load has already set _path, so the name here is used only when text is loaded directly.
    if (_path.empty()) _path = name;
    _txt = text;
    if (_txt.empty()) return 0;
    checkTxt();
    // Only a balanced file is parsed. An unbalanced one keeps the previous tree, and loaded_ is
    // left untouched.
    if (checkGroups()) {
        _grupa = readAll(_txt, "MAINGROUP");
        loaded_ = true;
    }
    if (_path == "data/charakters.dat") printAll();
    return 0;
}

void TRCMFile::checkTxt() {
    if (!_txt.empty() && _txt.back() == '}') _txt += '\n';
}

bool TRCMFile::checkGroups() {
    // In one pass, braces outside quotes are counted, the depth is tracked, and the line of each
    // still-open "{" is kept. Quote state resets at every newline.
    int open = 0, close = 0, depth = 0, line = 1;
    int firstExtraClose = 0, quoteBraceLine = 0;
    std::vector<int> openLines;
    bool quoted = false;
    for (char c : _txt) {
        if (c == '\n') {
            ++line;
            quoted = false;  // a quote never spans lines in a valid file
        } else if (c == '"') {
            quoted = !quoted;
        } else if (quoted && (c == '{' || c == '}')) {
            if (!quoteBraceLine) quoteBraceLine = line;
        } else if (c == '{') {
            ++open;
            ++depth;
            openLines.push_back(line);
        } else if (c == '}') {
            ++close;
            if (!openLines.empty()) openLines.pop_back();
            // Depth is floored at 0, so only the first stray "}" is recorded and later groups are
            // still tracked normally.
            if (--depth < 0) {
                if (!firstExtraClose) firstExtraClose = line;
                depth = 0;
            }
        }
    }
    if (quoteBraceLine)
        errorMsg("a brace inside quotes still opens or closes a group; values cannot hold braces",
                 quoteBraceLine);
    // Equal counts pass even with an early stray "}", because a later extra "{" balances it. For
    // "a}\n{", open and close are both 1 and firstExtraClose is 1; parsing then ends at that "}".
    if (open == close) {
        if (firstExtraClose)
            errorMsg("a \"}\" closes no group; reading stops there and the rest of the file is ignored",
                     firstExtraClose);
        return true;
    }
    // With more opens, the line of the innermost unclosed "{" is reported; with more closes, the
    // first "}" that closed nothing.
    const int where = open > close ? (openLines.empty() ? 0 : openLines.back()) : firstExtraClose;
    errorMsg("the braces do not balance: " + std::to_string(open) + " \"{\" and " + std::to_string(close) +
                 " \"}\"; nothing in the file is read",
             where);
    return false;
}

std::unique_ptr<TRCMGroup> TRCMFile::readAll(std::string_view text, const std::string& name) {
    int line = 1;
    // The root body spans the whole text. Line counting starts at 1 and is shared by reference
    // through every nested read, so entry lines stay absolute.
    return readGroup(text, 0, text.size(), line, name);
}

// One group's body from `begin`, not looking past `end`; each nested group sees one
// character less of the text, as the reader always has.
std::unique_ptr<TRCMGroup> TRCMFile::readGroup(std::string_view text, size_t begin, size_t end, int& line,
                                               const std::string& name) {
    auto group = std::make_unique<TRCMGroup>();
    group->_id = name;
    group->_key = Upper(name);
    std::string pendingName, pendingLine;
    bool hasEq = false;
    int strayLine = 0, strayCount = 0;  // lines without "=" waiting in the buffers
    size_t lineStart = 0;               // where the current line begins in pendingLine
    auto clearPending = [&] {
        pendingName.clear();
        pendingLine.clear();
        hasEq = false;
        strayLine = strayCount = 0;
        lineStart = 0;
    };
    size_t i = begin;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c == '{') {
            // A name may stand on the line before "{", but not two lines of text.
            if (strayCount > 1 || (strayCount == 1 && !Trim(pendingLine.substr(lineStart)).empty()))
                errorMsg("text without \"=\" is glued into the group name \"" + Trim(pendingName) + "\"",
                         strayLine);
            // The child's name is all the text gathered since the last entry or group, trimmed, so
            // "Name\n{" and "Name {" name the group the same way.
            const std::string childName = Trim(pendingName);
            const int openLine = line;
            // The child returns in _pos how many characters it consumed, including its "}". For
            // "G{a=1\n}", the "{" is at 1, the child starts at 2, finds "}" at 6 and returns 5, so
            // i becomes 6 and the loop's ++i steps past the "}".
            auto child = readGroup(text, i + 1, end > 0 ? end - 1 : 0, line, childName);
            child->_line = openLine;
            i += child->_pos;
            group->_listaGrup.push_back(std::move(child));
            clearPending();
        } else if (c == '}') {
            if (hasEq)
                errorMsg("an entry on the line of \"}\" is lost; end the entry with a line break", line);
            else if (strayCount || !Trim(pendingLine).empty())
                errorMsg("text without \"=\" before \"}\" is ignored", strayLine ? strayLine : line);
            // A "}" ends this group; an entry still pending on that line is dropped, not stored.
            group->_pos = static_cast<int>(i - begin) + 1;
            return group;
        } else if (c == '\n') {
            // An entry is stored only at a newline, so the last entry of a group must end with a
            // line break before its "}".
            if (hasEq) {
                if (strayCount)
                    errorMsg("text without \"=\" is glued to the key of the next entry", strayLine);
                const std::string entryLine = Trim(pendingLine);
                if (!WellQuoted(entryLine))
                    errorMsg("\"" + entryLine +
                                 "\": write each text value as one blank and a quoted text, or a number",
                             line);
                group->_listaWpisow.push_back(readEntry(entryLine));
                group->_listaWpisow.back()->_line = line;
                clearPending();
            } else if (!Trim(pendingLine.substr(lineStart)).empty()) {
                if (!strayCount) strayLine = line;
                ++strayCount;
            }
            lineStart = pendingLine.size();
            ++line;
        } else {
            pendingName += c;
            pendingLine += c;
            if (c == '=') hasEq = true;
        }
    }
    // Reaching end without a "}" returns what was read so far, with _pos set to the characters
    // consumed.
    group->_pos = static_cast<int>(i - begin);
    return group;
}

std::string TRCMFile::myTrim(std::string_view text) const {
    std::string t = Trim(text);
    for (char& c : t)
        if (c == '*') c = '0';
    return t;
}

std::unique_ptr<TRCMEntry> TRCMFile::readEntry(std::string_view line) const {
    auto e = std::make_unique<TRCMEntry>();
    const size_t eq = line.find('=');
    e->_id = Trim(line.substr(0, eq));
    e->_key = Upper(e->_id);
    // Without "=", the entry has a name and no values.
    if (eq == std::string_view::npos) return e;
    std::string_view valueText = line.substr(eq + 1);
    valueText = valueText.substr(0, valueText.find('='));
    const std::string_view trimmed = TextEncoding::TrimView(valueText);
    // The type is decided once, from the first value: a leading digit or "-" makes every piece a
    // number. So in "1, \"a\"" the second piece is stored with its blank and quotes.
    const bool number = !trimmed.empty() && ((trimmed[0] >= '0' && trimmed[0] <= '9') || trimmed[0] == '-');
    e->_type = number ? 1 : 0;
    for (std::string& piece : SplitValues(valueText)) {
        if (number) {
            e->_value.push_back(std::move(piece));
        } else {
            // One blank and a quote before the text, a quote after it.
            e->_value.push_back(piece.size() >= 3 ? piece.substr(2, piece.size() - 3) : std::string());
        }
    }
    return e;
}

TRCMGroup* TRCMFile::getGroup(const std::vector<std::string>& parts) const {
    TRCMGroup* g = _grupa.get();
    // Every part but the last is followed, since the last names the entry. Any missing group makes
    // the result null.
    for (size_t i = 0; g && i + 1 < parts.size(); ++i) g = g->getGroup(parts[i]);
    return g;
}

TRCMGroup* TRCMFile::getGroupSet(const std::vector<std::string>& parts) {
    TRCMGroup* g = _grupa.get();
    // This is the same walk, but each missing group is created under the name given, so
    // setString("A::B::k", ...) on an empty file builds A and B first.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        TRCMGroup* next = g->getGroup(parts[i]);
        if (!next) {
            auto fresh = std::make_unique<TRCMGroup>();
            fresh->_id = parts[i];
            fresh->_key = Upper(parts[i]);
            next = fresh.get();
            g->_listaGrup.push_back(std::move(fresh));
        }
        g = next;
    }
    return g;
}

void TRCMFile::setString(const std::string& key, const std::string& value, int index) {
    const auto parts = SplitPath(key);
    getGroupSet(parts)->setStringEntry(parts.back(), value, index);
}

void TRCMFile::setFloat(const std::string& key, float value, int index) {
    const auto parts = SplitPath(key);
    getGroupSet(parts)->setFloatEntry(parts.back(), value, index);
}

const TRCMEntry* TRCMFile::findEntry(std::string_view key) const {
    const auto parts = SplitPath(key);
    const TRCMGroup* g = getGroup(parts);
    return g ? g->getEntry(parts.back()) : nullptr;
}

std::string TRCMFile::getString(std::string_view key, int index) const {
    const TRCMEntry* e = findEntry(key);
    // A missing entry or an index out of range gives an empty string.
    if (!e || index < 0 || index >= static_cast<int>(e->_value.size())) return {};
    return e->_value[index];
}

float TRCMFile::getFloat(std::string_view key, int index, int debugPrint) const {
    const auto parts = SplitPath(key);
    const TRCMGroup* g = getGroup(parts);
    // With debugPrint, the whole group is dumped to the log before the lookup.
    if (debugPrint && g) g->showGroup("");
    const TRCMEntry* e = g ? g->getEntry(parts.back()) : nullptr;
    if (!e || index < 0 || index >= static_cast<int>(e->_value.size())) return 0.0f;
    const std::string& v = e->_value[index];
    // A text-typed entry or a non-numeric value is reported, at most once per line and text, and
    // is still passed to ReadFloat.
    if (e->_type != 1 || !NumberText::IsNumber(v))
        problem(e->_line, std::string(key) + " value " + std::to_string(index + 1) + " \"" + Trim(v) +
                              "\" is not a number; 0 is used");
    return NumberText::ReadFloat(v);
}

int TRCMFile::getInt(std::string_view key, int index) const {
    const float f = getFloat(key, index);
    // Non-finite values and values beyond ±2e9 become 0, keeping the cast within int. Fractions
    // truncate toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (!std::isfinite(f) || std::fabs(f) > 2.0e9f) return 0;
    return static_cast<int>(f);
}

void TRCMFile::checkNumbered(std::string_view groupPath, std::string_view prefix, std::string_view countKey,
                             int first) const {
    auto parts = SplitPath(groupPath);
    parts.emplace_back();  // getGroup follows every part but the last
    const TRCMGroup* g = getGroup(parts);
    // The count comes from countKey, which is looked up as its own full path, not relative to
    // groupPath.
    const int n = getInt(countKey, 0);
    // Counts are small; a wild one is checked only as far as this.
    const int checked = std::clamp(n, 0, 10000);
    std::vector<bool> present(static_cast<size_t>(checked), false);
    const std::string upperPrefix = Upper(prefix);
    auto look = [&](const std::string& upperKey, const std::string& id, int line) {
        // Only names made of the prefix followed by one to six digits count. Others, such as
        // "ITEM2X" or names without the prefix, are ignored silently.
        if (upperKey.size() <= upperPrefix.size() ||
            upperKey.compare(0, upperPrefix.size(), upperPrefix) != 0)
            return;
        const std::string digits = upperKey.substr(upperPrefix.size());
        if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return;
        // For example, with prefix "Item", first 1 and a count of 3, ITEM1 to ITEM3 fill slots 0
        // to 2. ITEM4 is reported as beyond the count, and a missing ITEM2 is reported at the
        // count entry's line.
        const int k = std::stoi(digits) - first;
        if (k >= 0 && k < n) {
            if (k < checked) present[static_cast<size_t>(k)] = true;
            return;
        }
        problem(line, std::string(groupPath) + "::" + id + " is beyond the count " + std::string(countKey) +
                          " = " + std::to_string(n) + " and is ignored");
    };
    if (g) {
        // Both child groups and entries can fill a numbered slot, so "Item1 { ... }" and "Item1 =
        // ..." count alike.
        for (const auto& child : g->_listaGrup) look(child->_key, child->_id, child->_line);
        for (const auto& e : g->_listaWpisow) look(e->_key, e->_id, e->_line);
    }
    const TRCMEntry* count = findEntry(countKey);
    for (int k = 0; k < checked; ++k)
        if (!present[static_cast<size_t>(k)])
            problem(count ? count->_line : 0, std::string(groupPath) + "::" + std::string(prefix) +
                                                  std::to_string(k + first) + " is missing (" +
                                                  std::string(countKey) + " = " + std::to_string(n) + ")");
}

void TRCMFile::printAll() const {
    _grupa->showGroup("");
}

bool TRCMFile::save(const std::string& path) const {
    std::string out;
    // Top-level groups are written in order with no indent, and nested groups go one tab deeper
    // per level. The write's success is returned.
    for (const auto& g : _grupa->_listaGrup) out += g->save("");
    return FileSystem::WriteText(path, out);
}
