#pragma once

#include <cerrno>
#include <initializer_list>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

// While it lives, SQLite's files in this process take no write, as on a disk that has failed or turned read-only: the
// system call fails with the error given. With EROFS no file opens for writing either, and SQLite opens it to read.
class RefusedWrites final {
public:
    explicit RefusedWrites(int error) {
        error_ = error;
        set("write",
            reinterpret_cast<sqlite3_syscall_ptr>(+[](int, const void*, size_t) { return refuse<ssize_t>(); }));
        for (const char* name : {"pwrite", "pwrite64"}) {
            set(name, reinterpret_cast<sqlite3_syscall_ptr>(
                          +[](int, const void*, size_t, off_t) { return refuse<ssize_t>(); }));
        }
        set("ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(+[](int, off_t) { return refuse<int>(); }));
        set("unlink", reinterpret_cast<sqlite3_syscall_ptr>(+[](const char*) { return refuse<int>(); }));
        if (error == EROFS) {
            set("open", reinterpret_cast<sqlite3_syscall_ptr>(+[](const char* path, int flags, int mode) {
                    return (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0 ? refuse<int>() : ::open(path, flags, mode);
                }));
        }
    }
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;
    ~RefusedWrites() { system()->xSetSystemCall(system(), nullptr, nullptr); }

private:
    static sqlite3_vfs* system() { return sqlite3_vfs_find("unix"); }
    static void set(const char* name, sqlite3_syscall_ptr call) { system()->xSetSystemCall(system(), name, call); }

    template <typename Result>
    static Result refuse() {
        errno = error_;
        return -1;
    }

    static inline int error_ = 0;
};
