#pragma once

namespace haldrim {

// The category (index of cmbOpt, and of the frame that holds the button) that
// option index i writes; fixed by index ranges, so 30 to 38 map to Experience
// although they have no button, and Leadership goes on at 39 and 40.
int categoryOfOption(int index);

// Options 30 to 38 are reserved in the army record and have no button.
bool hasOptionButton(int index);

}  // namespace haldrim
