#pragma once

#include <cstddef>
#include <vector>

namespace haldrim {

// Which bars of a chart get a label, each centred under its bar and bars
// barSpacing apart: every step-th from the first, at the smallest step that
// leaves at least gap between two labels. One label alone always fits.
std::size_t categoryLabelStep(const std::vector<double>& labelWidths, double barSpacing, double gap);

// Labelled ticks of a value axis from 0 up past highest on an axis length
// long: their distance is the smallest 1, 2 or 5 times a power of ten, at
// least least, that keeps spacing between two labels; the axis ends on the
// first tick at or above highest.
struct ValueTicks {
    double interval = 1.0;
    double top = 1.0;
};

ValueTicks valueTicks(double highest, double length, double spacing, double least);

}  // namespace haldrim
