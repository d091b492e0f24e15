#pragma once

#include <string>
#include <vector>

#include "session/OddsPresentation.h"

namespace haldrim {

// One named row of bars of a chart.
struct ChartSeries {
    std::string name;
    std::vector<ChartBar> bars;
};

// What a bar chart shows; every series has the same categories.
struct ChartData {
    std::string title;
    std::string categoryTitle;
    std::vector<ChartSeries> series;
};

}  // namespace haldrim
