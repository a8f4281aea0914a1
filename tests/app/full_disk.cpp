// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/full_disk.h"

#include <dlfcn.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Makes chosen file operations of this process fail with ENOSPC by defining write, fsync and
// fdatasync in front of the C library's. Each call asks Fails whether its kind is failing and
// whether its descriptor leads into the folder; if not, it goes on to the real function. The
// release store and acquire load on this flag make the folder's name visible to other threads
// before they compare it.
std::atomic<full_disk::Failing> failing{full_disk::Failing::Nothing};
// Written only while nothing fails, read only while something does.
char fullFolder[4096];

bool Fails(int fd, full_disk::Failing at) {
    if (failing.load(std::memory_order_acquire) != at) {
        return false;
    }
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length < 0) {
        return false;
    }
    target[length] = '\0';
    const size_t folderLength = std::strlen(fullFolder);
    // The slash keeps a neighbour out: with the folder /tmp/a, the file /tmp/ab/x does not match.
    return std::strncmp(target, fullFolder, folderLength) == 0 && target[folderLength] == '/';
}

template <typename Function>
Function* Real(const char* name) {
    // RTLD_NEXT skips this library's own definition; finding that one would make the call recurse
    // without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

namespace full_disk {

void Fill(const char* folder, Failing failing_now) {
    Free();
    std::snprintf(fullFolder, sizeof fullFolder, "%s", folder);
    failing.store(failing_now, std::memory_order_release);
}

void Free() {
    failing.store(Failing::Nothing, std::memory_order_release);
}

}  // namespace full_disk

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
    static auto* const real = Real<ssize_t(int, const void*, size_t)>("write");
    if (Fails(fd, full_disk::Failing::Writes)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, bytes, count);
}

// Both syncs, as Qt's own file writes use fdatasync.
int Sync(const char* name, int fd) {
    if (Fails(fd, full_disk::Failing::Syncs)) {
        errno = ENOSPC;
        return -1;
    }
    return Real<int(int)>(name)(fd);
}

extern "C" int fsync(int fd) {
    return Sync("fsync", fd);
}

extern "C" int fdatasync(int fd) {
    return Sync("fdatasync", fd);
}
