#pragma once
// The match-3 engine's data files: named groups in braces holding one-line entries, each a
// key with a list of values, all numbers or all quoted strings. Entries are found by
// "::" paths ("level::data::size") without regard to letter case. Missing groups, entries
// and values read as "" or 0, never as errors; problems a content author must fix (a
// damaged file, a value read as a number that is not one, numbered groups that do not
// match their count) are kept with the file and line and reported through the log.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/DataProblem.h"

class TRCMEntry {
  public:
    virtual ~TRCMEntry() = default;

    // The entry as one line: key " = " values joined by ", ".
    virtual std::string toTxt() const;
    // Stores a value at an index, growing the value list with empty strings.
    virtual void setValue(const std::string& value, int index);
    virtual std::vector<std::string> createArray(int n) const;

    std::string _id;
    std::vector<std::string> _value;  // a number's text keeps the blank written before it
    int _type = 0;                    // 0 strings, 1 numbers
    std::string _key;                 // _id in upper case, for lookups
    int _line = 0;                    // line of the file it was read from
};

class TRCMGroup {
  public:
    virtual ~TRCMGroup() = default;

    virtual std::string save(const std::string& indent) const;
    virtual void showGroup(const std::string& indent) const;
    // The first child group / entry of that name, any letter case; null when none.
    virtual TRCMGroup* getGroup(std::string_view name) const;
    virtual TRCMEntry* getEntry(std::string_view name) const;
    virtual void setStringEntry(const std::string& name, const std::string& value, int index);
    virtual void setFloatEntry(const std::string& name, float value, int index);
    virtual TRCMEntry* _addEntry(const std::string& name, const std::string& value, int index);

    std::string _id;
    std::string _key;  // _id in upper case
    int _pos = 0;      // characters of the reader's text consumed, up to and including "}"
    int _line = 0;     // line of its "{"
    std::vector<std::unique_ptr<TRCMGroup>> _listaGrup;
    std::vector<std::unique_ptr<TRCMEntry>> _listaWpisow;
};

class TRCMFile {
  public:
    TRCMFile();
    virtual ~TRCMFile() = default;

    virtual bool save(const std::string& path) const;
    // Always 0: a missing or broken file only reports a problem and stays empty.
    virtual int Load(const std::string& path);
    // The same from text already in memory; `name` stands for the file in reports.
    int LoadText(const std::string& name, const std::string& text);
    virtual bool checkGroups();
    virtual void checkTxt();
    virtual std::unique_ptr<TRCMGroup> readAll(std::string_view text, const std::string& name);
    virtual std::string myTrim(std::string_view text) const;
    virtual std::unique_ptr<TRCMEntry> readEntry(std::string_view line) const;
    virtual TRCMGroup* getGroupSet(const std::vector<std::string>& parts);
    virtual void setString(const std::string& key, const std::string& value, int index);
    virtual void setFloat(const std::string& key, float value, int index);
    virtual std::string getString(std::string_view key, int index) const;
    virtual float getFloat(std::string_view key, int index, int debugPrint = 0) const;
    virtual TRCMGroup* getGroup(const std::vector<std::string>& parts) const;
    virtual void printAll() const;
    virtual void errorMsg(const std::string& text, int line = 0);

    // Whole number: the number value truncated toward zero.
    int getInt(std::string_view key, int index) const;
    // Checks numbered children against their count: in the group at `groupPath`, the
    // groups or entries named prefix + k must exist for the count read from `countKey`
    // (k from `first`), and one beyond the count (which the game ignores) is reported too.
    void checkNumbered(std::string_view groupPath, std::string_view prefix, std::string_view countKey,
                       int first = 1) const;
    // Records and reports a problem at a line of this file.
    void problem(int line, const std::string& text) const;
    // The entry a key names, or null.
    const TRCMEntry* findEntry(std::string_view key) const;
    // True when a file was read and its braces balanced.
    bool isLoaded() const { return loaded_; }

    std::unique_ptr<TRCMGroup> _grupa;
    std::string _path;
    std::string _realPath;
    std::string _txt;
    // Everything found wrong while loading and reading; reading is const, yet a value
    // that is not a number is a problem of the file.
    mutable DataProblems problems;

  private:
    std::unique_ptr<TRCMGroup> readGroup(std::string_view text, size_t begin, size_t end, int& line,
                                         const std::string& name);
    bool loaded_ = false;
};

// Creates a file object and loads it; the object is returned also when loading failed.
std::unique_ptr<TRCMFile> LoadRCMFile(const std::string& path);
