/*
 * Holds one of N numbered lock files in a folder, using a non-blocking exclusive flock on an open
 * descriptor. The lock lasts until Release, the destructor or the end of the process.
 */
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/FileSystem.h"

InstanceLock::~InstanceLock() {
    Release();
}

bool InstanceLock::Acquire(const std::string& folder, int slots) {
    Release();
    // folder is joined directly to the file name, so it must already end with a separator.
    if (folder.empty() || !FileSystem::CreateFolder(folder)) return true;
    bool anyOpened = false;
    for (int i = 1; i <= slots; ++i) {
        const std::string path = folder + "instance-" + std::to_string(i) + ".lock";
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) continue;
        anyOpened = true;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return true;
        }
        ::close(fd);
    }
    // Returns false only when some file opened but every one of them was locked. If no file could
    // be opened, it returns true.
    return !anyOpened;
}

void InstanceLock::Release() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}
