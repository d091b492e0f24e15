#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace haldrim {

class Control;
class MainForm;

// The name a screen reader gives each control that takes the focus. A button,
// check box or option says its caption. A box is named by the labels that
// stand before it in the layout: the nearest one to its left on its row
// (with no other field between) and the heading of its column above it,
// both when it has both ("Type of Unit #1"); a box with neither is named
// after its frame. A label's closing colon is not read.
std::unordered_map<const Control*, std::string> accessibleNames(const std::vector<Control*>& controls);
std::unordered_map<const Control*, std::string> accessibleNames(const MainForm& form);

}  // namespace haldrim
