/*
 * Calls named callbacks as frame time passes, in order of phase and priority. Scheduling appends
 * an entry, and unscheduling only clears its owner. tick() sorts first, runs the entries that are
 * due and sweeps out the ownerless ones last, so that callbacks may schedule and unschedule while
 * the loop runs.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Sweep.h"

namespace engine {
namespace {

// Sums of frame times fall a rounding error short of an interval that is a whole number of frames.
constexpr float kTolerance = 1e-5F;

}  // namespace

Scheduler& Scheduler::get() {
    static Immortal<Scheduler> instance;
    return *instance;
}

void Scheduler::schedule(const Object& owner, std::string_view name, Callback callback, const Timing& timing) {
    // A name is unique per owner: scheduling it again replaces the callback and starts its time
    // afresh.
    unschedule(owner, name);
    entries_.push_back(std::make_unique<Entry>(Entry{&owner, std::string(name), std::move(callback), timing}));
    sorted_ = false;
}

void Scheduler::schedule(const Object& owner, std::string_view name, Callback callback) {
    schedule(owner, name, std::move(callback), Timing{});
}

void Scheduler::unschedule(const Object& owner, std::string_view name) {
    if (Entry* entry = find(owner, name)) {
        // The entry may be the one now running, so its callback must not be destroyed here.
        entry->owner = nullptr;
    }
}

void Scheduler::unscheduleAll(const Object& owner) {
    for (const auto& entry : entries_) {
        if (entry->owner == &owner) {
            entry->owner = nullptr;
        }
    }
}

bool Scheduler::isScheduled(const Object& owner, std::string_view name) const {
    return find(owner, name) != nullptr;
}

void Scheduler::tick(float dt) {
    sortInNewEntries();
    // What a callback schedules is appended, and waits for the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert): appending would invalidate an iterator.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.owner || (entry.timing.awake && !*entry.timing.awake)) {
            continue;
        }
        entry.elapsed += dt;
        if (entry.elapsed + kTolerance >= entry.timing.interval) {
            // The callback may drop the last other reference to its owner.
            const Ref<const Object> keepAlive(entry.owner);
            // The callback gets the whole time since its last call, and nothing carries over: an
            // interval of 0.1 with frames of 0.04 calls it with 0.12 and counts from 0 again.
            entry.callback(std::exchange(entry.elapsed, 0.0F));
        }
    }
    sweep();
}

void Scheduler::sweep() {
    sweepOut(entries_, [](const auto& entry) { return entry->owner == nullptr; });
}

Scheduler::Entry* Scheduler::find(const Object& owner, std::string_view name) const {
    const auto found = std::ranges::find_if(
        entries_, [&](const auto& entry) { return entry->owner == &owner && entry->name == name; });
    return found == entries_.end() ? nullptr : found->get();
}

void Scheduler::sortInNewEntries() {
    if (!std::exchange(sorted_, true)) {
        // Being stable, the sort keeps equal entries in the order they were scheduled.
        std::ranges::stable_sort(
            entries_, {}, [](const auto& entry) { return std::pair(entry->timing.phase, entry->timing.priority); });
    }
}

}  // namespace engine
