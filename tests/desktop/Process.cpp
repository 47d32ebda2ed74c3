/*
 * Runs a command through a forked shell that leads its own process group, so that a signal to the
 * negated id reaches its children too. The shell's exit is collected once and kept in status_,
 * which tells the destructor whether it must still wait.
 */
#include "desktop/Process.h"

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

Process::Process(const std::string& command) : id_(fork()) {
    if (id_ < 0) {
        throw std::runtime_error("cannot start " + command);
    }
    // Parent and child both do this, so the group exists whichever runs first.
    setpgid(id_, id_);
    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(127);
    }
}

Process::~Process() {
    kill(-id_, SIGTERM);
    if (!status_) {
        waitpid(id_, nullptr, 0);
    }
}

std::optional<int> Process::status() {
    if (int result = 0; !status_ && waitpid(id_, &result, WNOHANG) == id_) {
        status_ = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
    }
    return status_;
}

void Process::signal(int number) const {
    kill(id_, number);
}

bool Process::hasSurvivors() const {
    // An ended shell counts until status() has collected it.
    return kill(-id_, 0) == 0;
}
