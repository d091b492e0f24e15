#pragma once

#include <string_view>

namespace haldrim {

// The title of the window and of every notice that names no title of its own.
inline constexpr std::string_view kProgramTitle = "Haldrim";

}  // namespace haldrim
