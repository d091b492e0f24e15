#pragma once

#include <string_view>

namespace haldrim {

class MainForm;

// Shows the pending failure, if any, with Abort, Retry and Ignore. Abort ends
// the program; Retry and Ignore clear the failure and return.
void ShowError(MainForm& form, std::string_view context);

}  // namespace haldrim
