#include "storage/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "io/Descriptor.h"

namespace server {
namespace {

constexpr const char* kName = "arvendal";

// A file of the default file system, which this one's file holds right behind itself.
struct File {
    sqlite3_file base;
    sqlite3_file* inner;
    // The database's name, as SQLite gave it on opening, which lives as long as the file.
    const char* name;
};

sqlite3_vfs* innerSystem(sqlite3_vfs* system) {
    return static_cast<sqlite3_vfs*>(system->pAppData);
}

sqlite3_file* inner(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->inner;
}

bool meansFull(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Whether the first `size` bytes of the file are all on the disk, or as good as there: already written to memory that
// the disk has room for.
bool hasNoHoles(const std::string& path, off_t size) {
    const io::Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    return file.isOpen() && ::lseek(file.get(), 0, SEEK_HOLE) >= size;
}

// Gives the first `size` bytes of the file blocks of their own, and answers 0 or why it cannot. A file system that has
// no way to do so is left as it is.
int giveBlocks(const std::string& path, off_t size) {
    if (hasNoHoles(path, size)) {
        return 0;
    }
    const io::Descriptor file(::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW));
    if (!file.isOpen()) {
        return errno;
    }
    if (::fallocate(file.get(), 0, 0, size) != 0) {
        return errno == EOPNOTSUPP ? 0 : errno;
    }
    return 0;
}

// The inner file's method, called on it.
template <auto Method, typename... Arguments>
auto forward(sqlite3_file* file, Arguments... arguments) {
    return (inner(file)->pMethods->*Method)(inner(file), arguments...);
}

// SQLite may write to the pages that it is given at once. The regions before this one have been mapped, and the file is
// as large as all of them: they are given blocks together, which costs nothing for those that have them.
int mapIndex(sqlite3_file* file, int region, int regionSize, int extend, void volatile** pages) {
    const int result =
        forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>(file, region, regionSize, extend, pages);
    // A map that may only be read is never written.
    if (result != SQLITE_OK || *pages == nullptr) {
        return result;
    }
    const std::string index = std::string(reinterpret_cast<File*>(file)->name) + "-shm";
    const int error = giveBlocks(index, static_cast<off_t>(region + 1) * regionSize);
    if (error == 0) {
        return SQLITE_OK;
    }
    *pages = nullptr;
    return meansFull(error) ? SQLITE_FULL : SQLITE_IOERR_SHMSIZE;
}

constexpr sqlite3_io_methods methodsOfVersion(int version) {
    using M = sqlite3_io_methods;
    using Offset = sqlite3_int64;
    return {
        .iVersion = version,
        .xClose = forward<&M::xClose>,
        .xRead = forward<&M::xRead, void*, int, Offset>,
        .xWrite = forward<&M::xWrite, const void*, int, Offset>,
        .xTruncate = forward<&M::xTruncate, Offset>,
        .xSync = forward<&M::xSync, int>,
        .xFileSize = forward<&M::xFileSize, Offset*>,
        .xLock = forward<&M::xLock, int>,
        .xUnlock = forward<&M::xUnlock, int>,
        .xCheckReservedLock = forward<&M::xCheckReservedLock, int*>,
        .xFileControl = forward<&M::xFileControl, int, void*>,
        .xSectorSize = forward<&M::xSectorSize>,
        .xDeviceCharacteristics = forward<&M::xDeviceCharacteristics>,
        .xShmMap = mapIndex,
        .xShmLock = forward<&M::xShmLock, int, int, int>,
        .xShmBarrier = forward<&M::xShmBarrier>,
        .xShmUnmap = forward<&M::xShmUnmap, int>,
        .xFetch = forward<&M::xFetch, Offset, int, void**>,
        .xUnfetch = forward<&M::xUnfetch, Offset, void*>,
    };
}

// Each file offers the methods that its inner file offers, and no more.
constexpr sqlite3_io_methods kMethods[] = {methodsOfVersion(1), methodsOfVersion(2), methodsOfVersion(3)};

int openFile(sqlite3_vfs* system, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& outer = *reinterpret_cast<File*>(file);
    outer.inner = reinterpret_cast<sqlite3_file*>(&outer + 1);
    outer.name = name;
    sqlite3_vfs* innerOne = innerSystem(system);
    const int result = innerOne->xOpen(innerOne, name, outer.inner, flags, outFlags);
    const sqlite3_io_methods* methods = outer.inner->pMethods;
    file->pMethods = methods == nullptr ? nullptr : &kMethods[std::clamp(methods->iVersion, 1, 3) - 1];
    return result;
}

// The inner file system's method, called on it.
template <auto Method, typename... Arguments>
auto forwardTo(sqlite3_vfs* system, Arguments... arguments) {
    sqlite3_vfs* innerOne = innerSystem(system);
    return (innerOne->*Method)(innerOne, arguments...);
}

sqlite3_vfs makeSystem(sqlite3_vfs* innerOne) {
    using S = sqlite3_vfs;
    return {
        .iVersion = std::min(innerOne->iVersion, 3),
        .szOsFile = static_cast<int>(sizeof(File)) + innerOne->szOsFile,
        .mxPathname = innerOne->mxPathname,
        .pNext = nullptr,
        .zName = kName,
        .pAppData = innerOne,
        .xOpen = openFile,
        .xDelete = forwardTo<&S::xDelete, const char*, int>,
        .xAccess = forwardTo<&S::xAccess, const char*, int, int*>,
        .xFullPathname = forwardTo<&S::xFullPathname, const char*, int, char*>,
        .xDlOpen = forwardTo<&S::xDlOpen, const char*>,
        .xDlError = forwardTo<&S::xDlError, int, char*>,
        .xDlSym = forwardTo<&S::xDlSym, void*, const char*>,
        .xDlClose = forwardTo<&S::xDlClose, void*>,
        .xRandomness = forwardTo<&S::xRandomness, int, char*>,
        .xSleep = forwardTo<&S::xSleep, int>,
        .xCurrentTime = forwardTo<&S::xCurrentTime, double*>,
        .xGetLastError = forwardTo<&S::xGetLastError, int, char*>,
        .xCurrentTimeInt64 = forwardTo<&S::xCurrentTimeInt64, sqlite3_int64*>,
        .xSetSystemCall = forwardTo<&S::xSetSystemCall, const char*, sqlite3_syscall_ptr>,
        .xGetSystemCall = forwardTo<&S::xGetSystemCall, const char*>,
        .xNextSystemCall = forwardTo<&S::xNextSystemCall, const char*>,
    };
}

}  // namespace

const char* fileSystem() {
    static const char* const name = [] {
        sqlite3_initialize();
        static sqlite3_vfs system = makeSystem(sqlite3_vfs_find(nullptr));
        sqlite3_vfs_register(&system, 0);
        return kName;
    }();
    return name;
}

}  // namespace server
