// The power spectrum of one short block of sound: a Hann window and a radix-2 FFT, enough for the
// sibilant analysis's 512-point frames without a library.
#pragma once

#include <span>
#include <vector>

namespace sibilant {

// The block under a Hann window of its own length, zero-padded to fftSize (a power of two of at
// least the block's length). Returns fftSize / 2 + 1 powers, bin k standing for
// k * rate / fftSize Hz; empty for a bad size. The block's mean is taken off first, so the DC
// offset of a cheap microphone does not count as sound.
std::vector<double> HannPowerSpectrum(std::span<const float> block, size_t fftSize);

// The smallest power of two of at least n.
size_t PowerOfTwoAtLeast(size_t n);

}  // namespace sibilant
