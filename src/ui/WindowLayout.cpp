#include "ui/WindowLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "form/MainForm.h"

namespace haldrim {

namespace {

// A 32-bit whole number, halves to even; out-of-range values clamp, NaN is 0.
double toInt32(double value) {
    if (std::isnan(value)) {
        return 0.0;
    }
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    return std::clamp(std::nearbyint(value), kLowest, kHighest);
}

float size(double twips) {
    return static_cast<float>(std::max(0.0, twips));
}

// Width and height of a control so that its right and bottom edges end
// `inset` inside a container of the given size.
void fit(Control& control, double containerWidth, double containerHeight, double inset) {
    const Rect& place = control.geometry();
    control.setWidth(size(containerWidth - place.left - inset));
    control.setHeight(size(containerHeight - place.top - inset));
}

}  // namespace

std::int32_t layoutMargin(double twipsPerPixelX) {
    return static_cast<std::int32_t>(toInt32(twipsPerPixelX * 4.0));
}

void layoutWindow(MainForm& form, double clientWidth, double clientHeight, double twipsPerPixelX) {
    const double m = layoutMargin(twipsPerPixelX);
    const double w = toInt32(clientWidth);
    const double h = toInt32(clientHeight);
    fit(form.TabStrip, w, h, m);
    fit(form.FrameArmy, w, h, m + m);
    fit(form.FrameCombat, w, h, m + m);
    const Rect& army = form.FrameArmy.geometry();
    fit(form.FrameMisc, army.width, army.height, 2.0 * m);
}

}  // namespace haldrim
