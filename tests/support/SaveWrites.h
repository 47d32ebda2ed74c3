#pragma once

#include <array>
#include <string>
#include <string_view>

#include <sys/inotify.h>
#include <unistd.h>

// Counts the times that the save file is replaced in the folder, from now on. A process killed between two of them
// would start again with the first change and without the second.
class SaveWrites final {
public:
    explicit SaveWrites(const std::string& folder) : watcher_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Alone, the same event again would be merged with the one before it; the draft's names stand between them.
        inotify_add_watch(watcher_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    SaveWrites(const SaveWrites&) = delete;
    SaveWrites& operator=(const SaveWrites&) = delete;
    ~SaveWrites() { close(watcher_); }

    int count() {
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t size = 0; (size = read(watcher_, events.data(), events.size())) > 0;) {
            for (ssize_t next = 0; next < size;) {
                const auto& event = *reinterpret_cast<const inotify_event*>(events.data() + next);
                const bool isSave =
                    (event.mask & IN_MOVED_TO) != 0 && event.len > 0 && std::string_view(event.name) == "RVDATA";
                count_ += isSave ? 1 : 0;
                next += static_cast<ssize_t>(sizeof event + event.len);
            }
        }
        return count_;
    }

private:
    int watcher_;
    int count_ = 0;
};
