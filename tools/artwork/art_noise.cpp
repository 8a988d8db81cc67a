/*
 * Deterministic noise built from integer hashing. HashUnit turns a seed and a lattice point into a
 * value. ValueNoise smoothly interpolates those values between the four corners of a cell, and
 * FractalNoise sums octaves of ValueNoise. ArtRandom is a separate sequential stream: each value
 * depends only on the seed and on how many values were drawn before it.
 */
#include "art_noise.h"

#include <cmath>

namespace quenlark::artwork {

namespace {

std::uint32_t Mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Keeps negative indices in range: Wrap(-1, 4) is 3 where % alone gives -1. A period of zero or
// less leaves the index unwrapped.
int Wrap(int index, int period)
{
    if (period <= 0)
        return index;
    const int r = index % period;
    return r < 0 ? r + period : r;
}

// The fade 6t^5 - 15t^4 + 10t^3 is 0 at t = 0 and 1 at t = 1, with zero slope and curvature at
// both ends, so cell borders show no crease.
double SmoothStep(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

} // namespace

double HashUnit(std::uint32_t seed, std::int32_t x, std::int32_t y)
{
    const std::uint32_t h = Mix(
        seed ^ Mix(static_cast<std::uint32_t>(x) * 0x9e3779b1U ^ Mix(static_cast<std::uint32_t>(y) + 0x632be5abU)));
    // The top 24 bits divided by 2^24 give a value in [0, 1) that never reaches 1.
    return static_cast<double>(h >> 8) / 16777216.0;
}

double ArtRandom::Unit()
{
    // splitmix64: simple, well mixed and identical everywhere.
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 53 bits divided by 2^53 fit a double's mantissa exactly, so the result lies in [0,
    // 1).
    return static_cast<double>(z >> 11) / 9007199254740992.0;
}

double ArtRandom::Range(double low, double high) { return low + (high - low) * Unit(); }

int ArtRandom::Below(int count)
{
    const int value = static_cast<int>(Unit() * count);
    // Guards against the product rounding up to count, so the result stays at most count - 1.
    return value < count ? value : count - 1;
}

double ValueNoise(std::uint32_t seed, double x, double y, double cell, int periodX, int periodY)
{
    const double gx = x / cell;
    const double gy = y / cell;
    const double fx = std::floor(gx);
    const double fy = std::floor(gy);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = SmoothStep(gx - fx);
    const double ty = SmoothStep(gy - fy);
    auto at = [&](int cx, int cy) { return HashUnit(seed, Wrap(cx, periodX), Wrap(cy, periodY)); };
    // Bilinear blend of the four corner values with smoothed weights. It stays within the corners'
    // range, so it stays in [0, 1).
    const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
    const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double FractalNoise(std::uint32_t seed, double x, double y, double cell, int octaves, int periodX, int periodY)
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave gets its own seed, so octaves share no corner values. Dividing by `total`
        // keeps the result in [0, 1]: with two octaves the weights 1 and 0.5 sum to 1.5.
        sum += weight * ValueNoise(seed + static_cast<std::uint32_t>(octave) * 7919U, x, y, cell, periodX, periodY);
        total += weight;
        weight *= 0.5;
        cell *= 0.5;
        periodX *= 2;
        periodY *= 2;
    }
    return sum / total;
}

} // namespace quenlark::artwork
