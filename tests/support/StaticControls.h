#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "form/Controls.h"
#include "form/MainForm.h"

namespace haldrim::test {

// A frame and a line as a layout would add them; the program's own layouts
// add only labels to the main form.
inline Frame& addFrame(MainForm& form, Control& parent, std::string caption, const Rect& geometry) {
    return form.addStatic(std::make_unique<Frame>("frame", std::move(caption)), parent, geometry);
}

inline Line& addLine(MainForm& form, Control& parent, std::uint32_t rgb, const Rect& geometry) {
    return form.addStatic(std::make_unique<Line>("line", rgb), parent, geometry);
}

}  // namespace haldrim::test
