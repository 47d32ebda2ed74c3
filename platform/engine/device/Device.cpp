/*
 * Holds the one Device that all callers share, built with its defaults on the first call.
 */
#include "engine/device/Device.h"

#include "engine/core/Immortal.h"

namespace engine {

Device& device() {
    static Immortal<Device> instance;
    return *instance;
}

}  // namespace engine
