#pragma once

// The crosswind, which is rolled anew for each arrow. A negative one blows to the left.
class Wind final {
public:
    static constexpr int kStrongest = 20;

    int value() const { return value_; }

    // The fuller the fever gauge, the stronger.
    void roll(float gauge);
    // A long fever brings gales.
    void rollInFever(int feverShots);
    // Changes by one at most.
    void drift();
    void calm() { value_ = 0; }

private:
    int value_ = 0;
};

// The value or its opposite, by one random draw.
int withRandomSign(int value);
