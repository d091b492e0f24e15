#include "session/MarginOfError.h"

#include <algorithm>
#include <cmath>

namespace haldrim {

namespace {

// The normal quantile of 97.5 %.
constexpr double kZ = 1.96;

}  // namespace

Interval95 percentInterval95(double successes, double n) {
    if (n <= 0.0) {
        return {0.0, 0.0};
    }
    const double p = successes / n;
    const double z2 = kZ * kZ;
    const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
    const double half = kZ / (1.0 + z2 / n) * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
    // The ends are held around the share itself: at none or all, centre and
    // half cancel only to within rounding, which would leave the share out.
    return {std::max(std::min(centre - half, p), 0.0) * 100.0,
            std::min(std::max(centre + half, p), 1.0) * 100.0};
}

Interval95 meanInterval95(double sum, double sumOfSquares, double n) {
    if (n <= 0.0) {
        return {0.0, 0.0};
    }
    const double mean = sum / n;
    if (n < 2.0) {
        return {mean, mean};
    }
    // The sample variance, never below 0 for the rounding of the sums.
    const double variance = std::max((sumOfSquares - n * mean * mean) / (n - 1.0), 0.0);
    const double half = kZ * std::sqrt(variance / n);
    return {mean - half, mean + half};
}

}  // namespace haldrim
