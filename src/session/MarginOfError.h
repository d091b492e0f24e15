#pragma once

#include <array>

namespace haldrim {

// A 95 % interval, low then high, in the units of its figure.
using Interval95 = std::array<double, 2>;

// For a share of successes out of n, in percent (Wilson's score interval,
// which stays inside 0 to 100 and is sound near either end); [0, 0] for none.
Interval95 percentInterval95(double successes, double n);

// For the mean of n values given their sum and sum of squares: the mean less
// and plus 1.96 standard errors; both ends the mean when n < 2.
Interval95 meanInterval95(double sum, double sumOfSquares, double n);

// Half the width, as "± 0.4" shows it.
inline double halfWidth(const Interval95& interval) {
    return (interval[1] - interval[0]) / 2.0;
}

}  // namespace haldrim
