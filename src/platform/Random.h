// The two process-wide random generators of the program: the C runtime's rand (feedback sounds)
// and the framework's Random (shuffles and deals). Tests seed them for repeatable games.
#pragma once

#include <cstdint>

namespace plat {

class Random {
public:
    enum class Kind {
        Runtime,    // seed * 214013 + 2531011, 15 bits per draw, draw % n
        Framework,  // seed * 134775813 + 1, draw = (seed * n) >> 32
    };
    explicit Random(Kind kind) : kind_(kind) {}

    void Seed(uint32_t seed) { state_ = seed; }
    uint32_t State() const { return state_; }
    // A value in 0 .. n-1; 0 when n <= 0.
    int Uniform(int n);

private:
    Kind kind_;
    uint32_t state_ = 1;
};

Random& RuntimeRandom();
Random& FrameworkRandom();

}  // namespace plat
