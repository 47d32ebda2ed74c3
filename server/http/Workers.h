#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

// A few threads that take jobs in the order they were given.
class Workers final {
public:
    using Job = std::function<void()>;

    explicit Workers(unsigned count);
    // Lets the jobs given so far finish.
    ~Workers() { stop(); }

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // Any thread may give a job; false once the workers have been told to stop, when it is not done.
    bool give(Job job);

    // Lets the jobs given so far finish, and ends the threads. A job given later is never done.
    void stop();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable given_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace server
