#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

// What the fuzzers share: an engine with no window, a fresh writable folder, and expectations that end the run when
// they fail.
namespace fuzz {

// Each fuzzer defines these two: the inputs to start from, and what is done with one input.
std::vector<std::string> seeds();
void run(std::string_view input);

// Each cuts its piece off the front of the input. An input that has run out gives 0 and empty lines.
char takeByte(std::string_view& input);
std::string_view takeLine(std::string_view& input);

}  // namespace fuzz
