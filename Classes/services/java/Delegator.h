#pragma once

#include <map>
#include <utility>
#include <vector>

#include "services/DeleSel.h"

// The callbacks that wait for an answer from the Java side, by the key that the answer will carry. Game thread only.
template <class... Args>
class Delegator {
public:
    using Callback = DeleSel<Args...>;

    // Gives the key. The first is 1.
    int add(Callback callback) {
        callbacks_.emplace(++lastKey_, std::move(callback));
        return lastKey_;
    }

    // Empty for a key that is not registered.
    Callback getDeleSel(int key) const {
        const auto found = callbacks_.find(key);
        return found == callbacks_.end() ? Callback() : found->second;
    }

    void removeDeleSel(int key) { take(key); }

    // Removes the callback and hands it over, so that a key is answered only once.
    Callback take(int key) {
        auto entry = callbacks_.extract(key);
        return entry ? std::move(entry.mapped()) : Callback();
    }

    // Every target calls this in its destructor.
    void removeTarget(const engine::Object* target) {
        // What a callback has captured may come back here when it is released, so that waits until after the loop.
        std::vector<Callback> removed;
        for (auto entry = callbacks_.begin(); entry != callbacks_.end();) {
            const auto& [key, callback] = *entry++;
            if (callback.belongsTo(target)) {
                removed.push_back(take(key));
            }
        }
    }

private:
    std::map<int, Callback> callbacks_;
    int lastKey_ = 0;
};
