/*
 * Keeps the data folder, the user folder and the language as process-wide strings; the setters and
 * Discover make each folder end in "/". Discover fills the data folder from FindBaseDir and the
 * user folder from the environment. The defaults stay in place until Discover or a setter runs.
 */
#include "platform/AppDirs.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {
std::string gBaseDir = "Game/";
std::string gUserDir;
std::string gLanguage = "en";

// An empty folder stays empty, so that it keeps meaning the current folder rather than becoming
// the root "/".
std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

std::string ExecutableDir() {
    std::error_code ec;
    // Linux only. On failure this returns "", and FindBaseDir's folder beside the executable then
    // becomes the relative "Game/".
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return WithSlash(exe.parent_path().string());
}
}  // namespace

const std::string& AppDirs::BaseDir() {
    return gBaseDir;
}
const std::string& AppDirs::UserDir() {
    return gUserDir;
}
const std::string& AppDirs::Language() {
    return gLanguage;
}

void AppDirs::SetBaseDir(std::string dir) {
    gBaseDir = WithSlash(std::move(dir));
}
void AppDirs::SetUserDir(std::string dir) {
    gUserDir = WithSlash(std::move(dir));
}
void AppDirs::SetLanguage(std::string code) {
    gLanguage = std::move(code);
}

std::string AppDirs::ProgramDir() {
    std::string dir = gBaseDir;
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    return WithSlash(std::filesystem::path(dir).parent_path().string());
}

std::string AppDirs::FindBaseDir(const std::string& currentDir, const std::string& executableDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string here = currentDir == "." ? "Game/" : WithSlash(currentDir) + "Game/";
    if (fs::is_directory(here, ec)) return here;
    // Launchers often start us in $HOME, so look beside the executable: a build or an
    // unpacked folder holds Game there, an installed game keeps it in <prefix>/share.
    const std::string beside = executableDir + "Game/";
    if (fs::is_directory(beside, ec)) return beside;
    const std::string installed =
        WithSlash((fs::path(executableDir) / "../share/larkspire/Game").lexically_normal().string());
    // An unknown executable folder is skipped here, because the candidate would become the
    // relative "../share/larkspire/Game/".
    if (!executableDir.empty() && fs::is_directory(installed, ec)) return installed;
    // When no candidate exists, this returns the folder beside the executable, which is "Game/"
    // when the executable folder is unknown.
    return beside;
}

void AppDirs::Discover() {
    gBaseDir = FindBaseDir(".", ExecutableDir());

    // Per-user data never goes to the file-system root: XDG first, then the home folder.
    std::string root;
    // Only absolute values count. A relative or empty XDG_DATA_HOME falls through to HOME, and
    // with neither set the user folder stays "".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        root = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        root = std::string(home) + "/.local/share";
    }
    gUserDir = root.empty() ? std::string() : WithSlash(root) + "Larkspire/";
}
