/*
 * Computes Pearson's chi-square over four categories, and its upper-tail probability for three
 * degrees of freedom in closed form.
 */
#include "stats/chi_square.h"

#include <cmath>
#include <numbers>

namespace quenlark {

double ChiSquare(const std::array<double, 4>& observed, const std::array<double, 4>& expected)
{
    double sum = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        const double difference = observed[i] - expected[i];
        sum += difference * difference / expected[i];
    }
    return sum;
}

double ChiSquarePValue3(double x)
{
    if (std::isnan(x))
        return x;
    if (x <= 0)
        return 1;
    // At x = 7.81 this gives about 0.05.
    return std::erfc(std::sqrt(x / 2)) + std::sqrt(2 * x / std::numbers::pi) * std::exp(-x / 2);
}

} // namespace quenlark
