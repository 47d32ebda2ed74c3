#pragma once

#include "foundation/text/Numbers.h"

// An int that is not kept in memory as it reads, so that a search for the score on the screen does not find it.
class MaskedInt final {
public:
    MaskedInt(int value = 0) : masked_(value ^ kMask) {}

    operator int() const { return masked_ ^ kMask; }
    MaskedInt& operator+=(int amount) { return *this = saturatingAdd(*this, amount); }

private:
    static constexpr int kMask = 0x5A5A5A5A;

    int masked_;
};
