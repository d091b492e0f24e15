#pragma once

namespace haldrim {

class OptionButton;
class OptionGroup;

// The keyboard treats the options of one frame as a single stop.

// The option the Tab key stops on: the selected one, else the first from the
// top; only shown and enabled options count. nullptr when none does.
OptionButton* groupTabStop(const OptionGroup& group);

// The option an arrow key moves to from `from`: the next one down (step 1) or
// up (step -1) that is shown and enabled, going round from the last to the
// first. nullptr when there is no other.
OptionButton* groupNeighbour(const OptionGroup& group, const OptionButton& from, int step);

}  // namespace haldrim
