#pragma once

#include <cstdint>

namespace quenlark::artwork {

// Every picture must come out the same on every run and every machine, so
// randomness comes from integer hashing rather than from <random>, whose
// distributions differ between standard libraries.

// A uniform value in [0, 1) fixed by the seed and the two coordinates.
double HashUnit(std::uint32_t seed, std::int32_t x, std::int32_t y);

// A repeatable stream of uniform values for scattering strokes and shapes.
class ArtRandom {
public:
    explicit ArtRandom(std::uint64_t seed) : state_(seed) {}
    double Unit();                         // [0, 1)
    double Range(double low, double high); // [low, high)
    int Below(int count);                  // 0 .. count - 1

private:
    std::uint64_t state_;
};

// Smooth value noise in [0, 1] over a lattice of cells `cell` pixels wide.
// With a period (in cells) the lattice wraps, so a picture whose size is a
// multiple of cell * period tiles without a seam.
double ValueNoise(std::uint32_t seed, double x, double y, double cell, int periodX = 0, int periodY = 0);

// Several octaves of ValueNoise, each half the cell size and half the weight
// of the one before; the period doubles with each octave so wrapping holds.
double FractalNoise(std::uint32_t seed, double x, double y, double cell, int octaves, int periodX = 0, int periodY = 0);

} // namespace quenlark::artwork
