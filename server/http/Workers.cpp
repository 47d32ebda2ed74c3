/*
 * Runs jobs on a fixed set of threads, which take them from one locked queue in the order given.
 * Stopping refuses new jobs but lets those already queued run before the threads are joined.
 */
#include "http/Workers.h"

namespace server {

Workers::Workers(unsigned count) {
    for (unsigned index = 0; index < count; ++index) {
        threads_.emplace_back([this] { work(); });
    }
}

bool Workers::give(Job job) {
    {
        const std::scoped_lock lock(mutex_);
        if (stopping_) {
            return false;
        }
        jobs_.push_back(std::move(job));
    }
    given_.notify_one();
    return true;
}

void Workers::stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    given_.notify_all();
    for (std::thread& thread : threads_) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void Workers::work() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            given_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Awake with nothing queued means stopping, so a thread leaves only once the queue is
            // drained.
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run outside the lock, so that other threads can take and give jobs meanwhile.
        job();
    }
}

}  // namespace server
