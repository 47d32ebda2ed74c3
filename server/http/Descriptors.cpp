/*
 * Divides the soft descriptor limit into shares, and makes eventfds for waking poll.
 */
#include "http/Descriptors.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <sys/eventfd.h>
#include <sys/resource.h>

namespace server {

std::size_t shareOfDescriptors(std::size_t parts, std::size_t fewest, std::size_t most) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return most;
    }
    // Needs `parts` above zero and `fewest` no greater than `most`; a limit of 1024 in 4 parts
    // gives 256 before clamping.
    return std::clamp<std::size_t>(limit.rlim_cur / parts, fewest, most);
}

io::Descriptor wakeUpEvent() {
    // Non-blocking, so a read with nothing written fails instead of waiting.
    io::Descriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake.isOpen()) {
        throw std::system_error(errno, std::generic_category(), "cannot make an event");
    }
    return wake;
}

}  // namespace server
