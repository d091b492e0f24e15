/*
 * Thins out the labels of a chart's two axes until neighbours no longer crowd each other, by
 * trying wider and wider steps.
 */
#include "ui/ChartAxisLabels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace haldrim {

std::size_t categoryLabelStep(const std::vector<double>& labelWidths, double barSpacing, double gap) {
    const std::size_t count = labelWidths.size();
    for (std::size_t step = 1; step < count; ++step) {
        bool fits = true;
        for (std::size_t i = 0; i + step < count && fits; i += step) {
            const double between = static_cast<double>(step) * barSpacing;
            // Centred labels reach half their width towards each other. With widths of 30, a gap
            // of 4 and bars 20 apart, step 1 fails as 34 exceeds 20, and step 2 fits within 40.
            fits = (labelWidths[i] + labelWidths[i + step]) / 2.0 + gap <= between;
        }
        if (fits) {
            return step;
        }
    }
    return count > 0 ? count : 1;
}

ValueTicks valueTicks(double highest, double length, double spacing, double least) {
    constexpr std::array<double, 3> kNiceFactors{1.0, 2.0, 5.0};
    // The largest power of ten not above least, which must be greater than 0 for the logarithm.
    double power = std::pow(10.0, std::floor(std::log10(least)));
    while (true) {
        for (const double factor : kNiceFactors) {
            const double interval = factor * power;
            if (interval < least) {
                continue;
            }
            // The small subtraction keeps a quotient that rounding left just above a whole number
            // from adding a tick. For highest 47, length 200, spacing 40 and least 1, the
            // intervals 1, 2 and 5 are too tight; 10 gives 5 steps of 40 and a top of 50.
            const double steps = std::max(1.0, std::ceil(highest / interval - 1e-9));
            // Past highest nothing grows; two labels are all there is.
            if (length / steps >= spacing || steps == 1.0) {
                return {interval, steps * interval};
            }
        }
        power *= 10.0;
    }
}

}  // namespace haldrim
