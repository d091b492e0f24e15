#pragma once

#include <span>
#include <string_view>

#include "form/Controls.h"

namespace haldrim {

class MainForm;

// One row of a tab's or a dialog's layout table: everything the layout knows
// of one control. Without a control the row makes a static label in parent.
// Rows are applied in order, which is also the order static labels are made
// in, and so their order on screen and in the Tab order.
struct Placement {
    Control* control = nullptr;
    Control* parent = nullptr;
    Rect rect = {};
    std::string_view caption = {};
    std::string_view tip = {};
    int topic = 0;
    bool bold = false;
    Label::Alignment alignment = Label::Alignment::Left;
};

void place(MainForm& form, std::span<const Placement> table);

}  // namespace haldrim
