#pragma once

#include <string_view>

namespace text {

// Whether a paragraph of UTF-8 reads from the right: as its first letter that has a direction of its own does, leaving
// out what stands between the marks of an isolate. One with no such letter reads from the left.
bool readsRightToLeft(std::string_view paragraph);

}  // namespace text
