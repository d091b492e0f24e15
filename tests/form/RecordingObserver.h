#pragma once

#include <vector>

#include "form/Controls.h"

namespace haldrim::test {

// Keeps every notification in the order it came.
class RecordingObserver : public ControlObserver {
public:
    void controlChanged(Control& control) override { changed.push_back(&control); }
    void controlAdded(Control& control) override { added.push_back(&control); }

    std::vector<Control*> changed;
    std::vector<Control*> added;
};

}  // namespace haldrim::test
