#pragma once

#include <cstdint>

namespace haldrim {

class MainForm;

// Four pixels in twips, halves to even.
std::int32_t layoutMargin(double twipsPerPixelX);

// Fits the tab strip and the three big frames to a client area of the given
// size in twips; only their widths and heights change, never below 0.
void layoutWindow(MainForm& form, double clientWidth, double clientHeight, double twipsPerPixelX);

}  // namespace haldrim
