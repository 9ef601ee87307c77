#include "resources/MissingFiles.h"

#include <cstdio>
#include <set>

namespace {
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}
}  // namespace

bool MissingFiles::Report(const std::string& prefix, const std::string& path) {
    if (!Reported().insert(prefix + path).second) return false;
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), path.c_str());
    return true;
}

void MissingFiles::Forget() {
    Reported().clear();
}
