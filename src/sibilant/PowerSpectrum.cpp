/*
 * Turns one block of samples into a power spectrum. The block's mean is removed, a Hann window of
 * the block's own length is applied, the rest is zero-padded, and an in-place radix-2 FFT is run.
 * Fft first reorders the array with BitReverse, then merges butterflies of doubling length.
 */
#include "sibilant/PowerSpectrum.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace sibilant {

namespace {

using Complex = std::complex<double>;

void BitReverse(std::vector<Complex>& a) {
    const size_t n = a.size();
    // j counts in bit-reversed order by carrying from the top bit down: with n = 8, i = 1, 2, 3
    // give j = 4, 2, 6. The i < j test swaps each pair once, and n must be a power of two.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
}

void Fft(std::vector<Complex>& a) {
    BitReverse(a);
    const size_t n = a.size();
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const Complex step(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += len) {
            Complex w(1.0, 0.0);
            for (size_t k = 0; k < len / 2; ++k) {
                const Complex even = a[start + k];
                const Complex odd = a[start + k + len / 2] * w;
                a[start + k] = even + odd;
                a[start + k + len / 2] = even - odd;
                w *= step;
            }
        }
    }
}

}  // namespace

size_t PowerOfTwoAtLeast(size_t n) {
    size_t p = 1;
    while (p < n) p <<= 1;
    return p;
}

std::vector<double> HannPowerSpectrum(std::span<const float> block, size_t fftSize) {
    const size_t n = block.size();
    // Rejects, for example, fftSize 600 (not a power of two) or fftSize 256 for a 300-sample
    // block.
    if (n < 2 || fftSize < n || (fftSize & (fftSize - 1)) != 0) return {};
    double mean = 0;
    for (float s : block) mean += s;
    mean /= static_cast<double>(n);
    std::vector<Complex> a(fftSize);
    for (size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
        a[i] = Complex((block[i] - mean) * w, 0.0);
    }
    Fft(a);
    // A real input gives a mirrored spectrum, so bins 0 to fftSize / 2 hold all of it; std::norm
    // is the squared magnitude.
    std::vector<double> power(fftSize / 2 + 1);
    for (size_t k = 0; k < power.size(); ++k) power[k] = std::norm(a[k]);
    return power;
}

}  // namespace sibilant
