#pragma once

#include <csignal>

#include <sys/resource.h>
#include <sys/types.h>

// Makes writes beyond so many bytes fail, as on a full disk: in this process, or in the one given, which must ignore
// SIGXFSZ as this one then does.
class FullDisk final {
public:
    explicit FullDisk(rlim_t bytes, pid_t process = 0) : process_(process) {
        std::signal(SIGXFSZ, SIG_IGN);
        prlimit(process_, RLIMIT_FSIZE, nullptr, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        prlimit(process_, RLIMIT_FSIZE, &limit, nullptr);
    }
    ~FullDisk() { prlimit(process_, RLIMIT_FSIZE, &before_, nullptr); }

private:
    pid_t process_;
    rlimit before_{};
};
