#pragma once

#include <cstdlib>

#include "foundation/text/Numbers.h"

// The tests here run a short stretch unless tools/soak asks for more through the environment.
inline int soakSetting(const char* variable, int shortRun) {
    const char* text = std::getenv(variable);
    return text ? toInt(text) : shortRun;
}
