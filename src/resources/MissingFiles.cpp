/*
 * Remembers each prefix + path already printed in a static set; insert tells whether it was new,
 * and Forget lets every file be reported again.
 */
#include "resources/MissingFiles.h"

#include <set>

#include "core/Log.h"

namespace {
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}
}  // namespace

bool MissingFiles::Report(const std::string& prefix, const std::string& path) {
    if (!Reported().insert(prefix + path).second) return false;
    Log::Error(prefix + path);
    return true;
}

void MissingFiles::Forget() {
    Reported().clear();
}
