/*
 * Steps the two generator kinds and keeps one lazily built, process-wide instance of each.
 */
#include "platform/Random.h"

namespace plat {

int Random::Uniform(int n) {
    if (n <= 0) return 0;
    if (kind_ == Kind::Runtime) {
        state_ = state_ * 214013u + 2531011u;
        // Runtime keeps bits 16 to 30 of the state (0..32767) and reduces them modulo n.
        const int draw = static_cast<int>((state_ >> 16) & 0x7FFF);
        return draw % n;
    }
    state_ = state_ * 134775813u + 1u;
    // Framework keeps the high word of state*n; state 0x80000000 with n 10 gives 5.
    return static_cast<int>((static_cast<uint64_t>(state_) * static_cast<uint64_t>(n)) >> 32);
}

Random& RuntimeRandom() {
    static Random generator(Random::Kind::Runtime);
    return generator;
}

Random& FrameworkRandom() {
    static Random generator(Random::Kind::Framework);
    return generator;
}

}  // namespace plat
