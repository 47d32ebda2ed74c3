#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

// A shell command in a process group of its own. Whatever is left of the group goes when this does, or with the test.
class Process final {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // Empty while it runs. A signal gives 128 plus its number, as in a shell.
    std::optional<int> status();
    pid_t id() const { return id_; }
    // To it alone, not to what it has started.
    void signal(int number) const;
    // Whether it, or anything that it has started, is still there.
    bool hasSurvivors() const;

private:
    pid_t id_;
    std::optional<int> status_;
};
