/*
 * Every read method records its key in used_ before the lookup. This happens even for absent keys
 * and for values that then fail to parse. Unused lists the stored keys that were never recorded.
 */
#include "Params.h"

#include <cstdlib>
#include <stdexcept>

#include "Pitch.h"

bool Params::Has(const std::string& key) const {
    used_.insert(key);
    return values_.count(key) != 0;
}

double Params::Num(const std::string& key, double fallback) const {
    used_.insert(key);
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    double v = 0;
    if (!Pitch::ParseNumber(it->second, v))
        throw std::runtime_error("'" + key + "' needs a number, not '" + it->second + "'");
    return v;
}

std::string Params::Str(const std::string& key, const std::string& fallback) const {
    used_.insert(key);
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

std::vector<double> Params::List(const std::string& key) const {
    used_.insert(key);
    std::vector<double> out;
    auto it = values_.find(key);
    if (it == values_.end()) return out;
    const std::string& text = it->second;
    size_t start = 0;
    // Looping while start <= size makes a trailing comma or an empty value produce an empty item,
    // which throws. For example, '0,1,2' gives 0, 1, 2.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string item = text.substr(start, comma - start);
        char* end = nullptr;
        double v = std::strtod(item.c_str(), &end);
        if (item.empty() || *end != '\0')
            throw std::runtime_error("'" + key + "' needs numbers separated by commas");
        out.push_back(v);
        start = comma + 1;
    }
    return out;
}

void Params::Merge(const Params& overrides) {
    // Only values are copied; each object keeps its own used_ marks.
    for (const auto& [k, v] : overrides.values_) values_[k] = v;
}

// Keys come out in the map's sorted order.
std::vector<std::string> Params::Unused() const {
    std::vector<std::string> out;
    for (const auto& kv : values_)
        if (!used_.count(kv.first)) out.push_back(kv.first);
    return out;
}
