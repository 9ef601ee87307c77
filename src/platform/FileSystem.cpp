/*
 * Turns paths written in any letter case into their on-disk spelling through cached, sorted
 * listings of each folder, all guarded by one mutex. Every public call resolves its path first.
 * Each write, folder creation, removal or rename then drops the cached listings of the folders it
 * touched. Text reads choose a decoding from a byte-order mark and fall back to Latin-1, and text
 * writes convert UTF-8 to Latin-1. Writes go to a temporary file in the target's folder, which is
 * synced and then renamed over the target.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "core/Log.h"
#include "platform/TextEncoding.h"

namespace {

// One folder's entries, with a letter-case-folded index. The folder's change time tells
// whether a listing is stale when a name is not found in it.
struct Listing {
    std::vector<std::string> names;                         // sorted
    // emplace keeps the first name it meets. With both "Data" and "data" present, byte order puts
    // "Data" first, so "DATA" resolves to "Data".
    std::unordered_map<std::string, std::string> byFolded;  // first sorted name per folded name
    // Only compared for exact equality with a fresh stat; it is never ordered.
    timespec mtime{};
};

std::mutex gMutex;
std::unordered_map<std::string, Listing> gCache;

std::string FolderKey(const std::string& prefix) {
    // A relative path's first component is looked up in ".", so an empty prefix and "." share one
    // cache entry.
    return prefix.empty() ? std::string(".") : prefix;
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::optional<Listing> ReadListing(const std::string& key) {
    struct stat st {};
    // A missing path, or one that is not a folder, yields nullopt; callers treat that as
    // "component not found".
    if (::stat(key.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    DIR* dir = ::opendir(key.c_str());
    if (!dir) return std::nullopt;
    Listing listing;
    listing.mtime = st.st_mtim;
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        // "." and ".." are left out, so they never match a component.
        if (name != "." && name != "..") listing.names.push_back(std::move(name));
    }
    ::closedir(dir);
    std::sort(listing.names.begin(), listing.names.end());
    for (const auto& name : listing.names) listing.byFolded.emplace(TextEncoding::ToLower(name), name);
    return listing;
}

// Caller holds gMutex.
const Listing* CachedListing(const std::string& key, bool refreshIfChanged) {
    auto it = gCache.find(key);
    // Only a refresh checks the change time; a plain lookup trusts the cache and needs no stat.
    if (it != gCache.end() && refreshIfChanged) {
        struct stat st {};
        // A stat failure, such as a deleted folder, also drops the entry; the reread then fails
        // and null is returned.
        if (::stat(key.c_str(), &st) == 0 && SameTime(st.st_mtim, it->second.mtime)) return &it->second;
        gCache.erase(it);
        it = gCache.end();
    }
    if (it == gCache.end()) {
        auto listing = ReadListing(key);
        if (!listing) return nullptr;
        it = gCache.emplace(key, std::move(*listing)).first;
    }
    return &it->second;
}

// Finds the on-disk spelling of one component; nullopt when the folder has no such entry.
std::optional<std::string> MatchComponent(const std::string& key, const std::string& component) {
    // The first pass uses the cached listing. Only on a miss is the folder's change time checked
    // and the listing reread, so a file added since the listing was read is still found. Each pass
    // tries the exact spelling by binary search first, then the case-folded index.
    for (bool refresh : {false, true}) {
        const Listing* listing = CachedListing(key, refresh);
        if (!listing) return std::nullopt;
        if (std::binary_search(listing->names.begin(), listing->names.end(), component)) return component;
        auto it = listing->byFolded.find(TextEncoding::ToLower(component));
        if (it != listing->byFolded.end()) return it->second;
    }
    return std::nullopt;
}

std::string ParentOf(const std::string& resolved) {
    const auto slash = resolved.rfind('/');
    if (slash == std::string::npos) return {};
    // The parent of "/a" is "/", not "", which would mean the current folder.
    if (slash == 0) return "/";
    return resolved.substr(0, slash);
}

std::string NameOf(const std::string& resolved) {
    const auto slash = resolved.rfind('/');
    return slash == std::string::npos ? resolved : resolved.substr(slash + 1);
}

void Forget(const std::string& folder) {
    std::lock_guard lock(gMutex);
    gCache.erase(FolderKey(folder));
}

void ReportWriteError(std::string_view path, const char* what, int err) {
    Log::Error("Cannot write " + std::string(path) + " (" + what + "): " + std::strerror(err));
}

// After a partial write, the loop continues from where it stopped, and EINTR retries. Any other
// error returns false with errno left set for the caller.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::string FileSystem::Resolve(std::string_view path) {
    std::string out;
    // An empty path resolves to "", which every public caller here treats as failure.
    if (path.empty()) return out;
    const bool absolute = path.front() == '/';
    // The size check leaves "/" alone, since the result already is "/".
    const bool trailingSlash = path.size() > 1 && path.back() == '/';
    if (absolute) out = "/";

    std::lock_guard lock(gMutex);
    bool resolving = true;
    size_t pos = 0;
    // The loop runs while pos is at most the path's size, so the text after the last slash is
    // handled too. Empty components from double or trailing slashes are skipped.
    while (pos <= path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string_view::npos) end = path.size();
        std::string component(path.substr(pos, end - pos));
        pos = end + 1;
        if (component.empty()) continue;

        const std::string prefix = out;
        // "." and ".." are kept as written. The following component is then looked up under a key
        // such as "a/..", which the system itself resolves.
        if (resolving && component != "." && component != "..") {
            if (auto match = MatchComponent(FolderKey(prefix), component)) {
                component = std::move(*match);
            } else {
                // After the first missing component, later ones are not looked up. For
                // "save/NEW/x.dat" with no folder NEW, "NEW/x.dat" stays as written.
                resolving = false;  // the rest does not exist: keep it as written
            }
        }
        // No slash is added after an absolute "/". For example, "gfx/GUI" stored on disk as
        // "gfx/gui" builds "gfx", then "gfx/gui".
        if (!out.empty() && out.back() != '/') out += '/';
        out += component;
    }
    if (trailingSlash && !out.empty() && out.back() != '/') out += '/';
    return out;
}

void FileSystem::ClearCache() {
    std::lock_guard lock(gMutex);
    gCache.clear();
}

FileType FileSystem::TypeOf(std::string_view path) {
    const std::string resolved = Resolve(path);
    struct stat st {};
    // None covers a missing or unresolvable path and anything that is neither a regular file nor a
    // folder. stat follows symbolic links, so a link to a file reads as File.
    if (resolved.empty() || ::stat(resolved.c_str(), &st) != 0) return FileType::None;
    if (S_ISREG(st.st_mode)) return FileType::File;
    if (S_ISDIR(st.st_mode)) return FileType::Folder;
    return FileType::None;
}

std::optional<uint64_t> FileSystem::SizeOf(std::string_view path) {
    const std::string resolved = Resolve(path);
    struct stat st {};
    if (resolved.empty() || ::stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

std::optional<std::string> FileSystem::ReadBytes(std::string_view path) {
    const std::string resolved = Resolve(path);
    if (resolved.empty()) return std::nullopt;
    // O_CLOEXEC keeps the descriptor out of any child process.
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // fstat checks the very file that was opened, so a folder is rejected here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string data;
    // The reservation is only a hint. The loop reads until end of file, so a file that changes
    // size while it is read is still read to its end.
    data.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

std::optional<std::string> FileSystem::ReadText(std::string_view path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    std::string_view b = *bytes;
    // A UTF-8 mark is dropped and the rest is sanitised. FF FE selects little-endian UTF-16 and FE
    // FF big-endian. Text without a mark is always decoded as Latin-1.
    if (b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF") return TextEncoding::SanitizeUtf8(b.substr(3));
    if (b.size() >= 2 && b.substr(0, 2) == "\xFF\xFE") return TextEncoding::Utf16ToUtf8(b.substr(2), false);
    if (b.size() >= 2 && b.substr(0, 2) == "\xFE\xFF") return TextEncoding::Utf16ToUtf8(b.substr(2), true);
    return TextEncoding::Latin1ToUtf8(b);
}

bool FileSystem::WriteBytes(std::string_view path, std::string_view bytes) {
    const std::string target = Resolve(path);
    const std::string name = NameOf(target);
    // A path ending in "/" resolves with a trailing slash and so has no file name.
    if (name.empty()) {
        ReportWriteError(path, "no file name", EINVAL);
        return false;
    }
    const std::string folder = ParentOf(target);
    // The temporary file sits in the target's folder, so the rename stays on one file system;
    // mkstemp replaces the Xs. For example, "save/slot.dat" gives "save/.slot.dat.tmp-" plus six
    // characters.
    std::string temp = (folder.empty() ? std::string() : (folder == "/" ? folder : folder + "/")) + "." +
                       name + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        ReportWriteError(path, "temporary file", errno);
        return false;
    }
    // The new file keeps the rights of the one it replaces.
    struct stat old {};
    // Only an existing regular file passes on its mode; otherwise the mode mkstemp gave stays.
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // errno is saved here, before close can change it.
    int err = errno;
    // A close error counts only when nothing failed before it, so the first error is the one
    // reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    // rename replaces the target in one step, so readers see either the old file or the whole new
    // one.
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        ReportWriteError(path, "write", err);
        // The folder's contents changed while the temporary file existed, so its listing is
        // dropped.
        Forget(folder);
        return false;
    }
    // Make the rename itself durable; failure here does not undo a completed write.
    const int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    // Dropping the listing lets the next lookup see the new file without waiting for a change-time
    // check.
    Forget(folder);
    return true;
}

bool FileSystem::WriteText(std::string_view path, std::string_view utf8) {
    return WriteBytes(path, TextEncoding::Utf8ToLatin1(utf8));
}

bool FileSystem::CreateFolder(std::string_view path) {
    const std::string resolved = Resolve(path);
    if (resolved.empty()) return false;
    // Each prefix of the resolved path is created in turn with mode 0700; for "a/b", "a" comes
    // first, then "a/b". mkdir failures such as an existing folder are ignored, and the final type
    // check decides the result.
    size_t pos = resolved.front() == '/' ? 1 : 0;
    while (pos <= resolved.size()) {
        size_t end = resolved.find('/', pos);
        if (end == std::string::npos) end = resolved.size();
        const std::string prefix = resolved.substr(0, end);
        // The position check skips empty components from double slashes; only a successful mkdir
        // drops the parent's listing.
        if (end > pos && ::mkdir(prefix.c_str(), 0700) == 0) Forget(ParentOf(prefix));
        pos = end + 1;
    }
    return TypeOf(resolved) == FileType::Folder;
}

bool FileSystem::Remove(std::string_view path) {
    const std::string resolved = Resolve(path);
    if (resolved.empty()) return false;
    // std::remove deletes a file or an empty folder.
    const bool ok = std::remove(resolved.c_str()) == 0;
    Forget(ParentOf(resolved));
    return ok;
}

bool FileSystem::Rename(std::string_view from, std::string_view to) {
    const std::string source = Resolve(from);
    const std::string target = Resolve(to);
    if (source.empty() || target.empty()) return false;
    // A hard link fails when the target exists, so nothing is ever replaced.
    bool ok = ::link(source.c_str(), target.c_str()) == 0 && ::unlink(source.c_str()) == 0;
    // The plain rename runs only when the link failed for a reason other than an existing target,
    // and only if the target is still absent.
    if (!ok && errno != EEXIST && TypeOf(target) == FileType::None)
        ok = ::rename(source.c_str(), target.c_str()) == 0;
    Forget(ParentOf(source));
    Forget(ParentOf(target));
    return ok;
}

std::vector<std::string> FileSystem::List(std::string_view folder) {
    const std::string resolved = Resolve(folder);
    std::string key = resolved;
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    key = FolderKey(key);
    std::lock_guard lock(gMutex);
    // List always rereads the folder, so it shows the disk as it is at the time of the call.
    gCache.erase(key);
    const Listing* listing = CachedListing(key, false);
    // A missing folder gives an empty list; otherwise the names come back sorted, without "." and
    // "..".
    return listing ? listing->names : std::vector<std::string>{};
}
