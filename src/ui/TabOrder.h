#pragma once

#include <vector>

namespace haldrim {

class Control;
class MainForm;

// The controls that take the keyboard focus, in the order the Tab key visits
// them: the reading order of the layout, found by cutting each container
// into bands of rows or columns wherever a gap runs across all its children.
std::vector<Control*> tabOrder(const std::vector<Control*>& controls);
std::vector<Control*> tabOrder(const MainForm& form);

}  // namespace haldrim
