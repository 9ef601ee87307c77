#pragma once
// A bag of key=value settings from a recipe line. It remembers which keys were read so
// that a misspelt key is reported instead of silently ignored.

#include <map>
#include <set>
#include <string>
#include <vector>

class Params {
  public:
    void Set(const std::string& key, const std::string& value) { values_[key] = value; }
    bool Has(const std::string& key) const;
    // A number; note names ("c5", "f#3") read as their frequency in Hz.
    double Num(const std::string& key, double fallback) const;
    std::string Str(const std::string& key, const std::string& fallback) const;
    // Comma-separated numbers ("0,1,2,1").
    std::vector<double> List(const std::string& key) const;
    // Values of `overrides` replace ours.
    void Merge(const Params& overrides);
    // Keys that were set but never read: typing mistakes in the recipe.
    std::vector<std::string> Unused() const;
    bool Empty() const { return values_.empty(); }

  private:
    std::map<std::string, std::string> values_;
    mutable std::set<std::string> used_;
};
