#pragma once

#include <array>

namespace quenlark {

// Pearson's chi-square of observed counts against expected ones.
double ChiSquare(const std::array<double, 4>& observed, const std::array<double, 4>& expected);

// The chance that a chi-square with 3 degrees of freedom reaches x or more:
// erfc(sqrt(x/2)) + sqrt(2x/pi) e^(-x/2). 1 for x <= 0; NaN stays NaN.
double ChiSquarePValue3(double x);

} // namespace quenlark
