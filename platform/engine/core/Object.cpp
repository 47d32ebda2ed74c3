#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

std::vector<Ref<const Object>>& pool() {
    static Immortal<std::vector<Ref<const Object>>> objects;
    return *objects;
}

}  // namespace

void Object::release() const {
    if (--references_ == 0) {
        delete this;
    }
}

void autorelease(Ref<const Object> object) {
    pool().push_back(std::move(object));
}

void drainAutoreleasePool() {
    // A destructor may add to the pool, so each object leaves it before it goes.
    while (!pool().empty()) {
        const Ref<const Object> last = std::move(pool().back());
        pool().pop_back();
    }
}

}  // namespace engine
