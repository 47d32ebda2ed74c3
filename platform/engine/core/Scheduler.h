#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Calls functions every frame or at intervals. A callback may schedule and unschedule anything, itself included.
class Scheduler final {
public:
    // Receives the seconds since its last call.
    using Callback = std::function<void(float)>;

    // Within a frame all updates run, by ascending priority, before any timer.
    enum class Phase : std::uint8_t { Update, Timer };

    struct Timing {
        Phase phase = Phase::Timer;
        int priority = 0;
        float interval = 0;           // Seconds; 0 is every frame.
        const bool* awake = nullptr;  // When given, time stands still for the callback while this is false.
    };

    static Scheduler& get();

    // Replaces whatever the owner has scheduled under that name. The owner unschedules before it is destroyed.
    void schedule(const Object& owner, std::string_view name, Callback callback, const Timing& timing);
    void schedule(const Object& owner, std::string_view name, Callback callback);
    void unschedule(const Object& owner, std::string_view name);
    void unscheduleAll(const Object& owner);
    bool isScheduled(const Object& owner, std::string_view name) const;

    void tick(float dt);
    // Lets go of what unscheduled callbacks hold. Not for use inside a callback.
    void sweep();

private:
    struct Entry {
        const Object* owner;  // Null once unscheduled.
        std::string name;
        Callback callback;
        Timing timing;
        float elapsed = 0;
    };

    Entry* find(const Object& owner, std::string_view name) const;
    void sortInNewEntries();

    std::vector<std::unique_ptr<Entry>> entries_;
    bool sorted_ = true;
};

}  // namespace engine
