#pragma once

#include <random>
#include <vector>

// Seeded draws that leave the game's own sequence alone.
class Dice final {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // Both ends included.
    int between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
    bool oneIn(int odds) { return between(1, odds) == 1; }
    std::size_t index(std::size_t size) { return engine_() % size; }
    // For a part that must not disturb these draws.
    Dice fork() { return Dice(engine_()); }

    template <class T>
    T pick(const std::vector<T>& choices) {
        return choices[index(choices.size())];
    }

private:
    std::mt19937 engine_;
};
