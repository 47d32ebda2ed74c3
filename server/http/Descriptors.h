#pragma once

#include <cstddef>

#include "io/Descriptor.h"

namespace server {

// The share of this process's descriptors that one part of the reception may hold: the limit divided by `parts`, and
// from `fewest` to `most`; `most` when there is no limit.
std::size_t shareOfDescriptors(std::size_t parts, std::size_t fewest, std::size_t most);

// An event that wakes a thread waiting in poll, written to from any other.
io::Descriptor wakeUpEvent();

}  // namespace server
