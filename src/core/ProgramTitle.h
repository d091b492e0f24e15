#pragma once

#include <string>
#include <string_view>

namespace haldrim {

// The title of the window and of every notice that names no title of its own.
inline constexpr std::string_view kProgramTitle = "Haldrim";

// A text of the program that names it: before, the title, then after.
inline std::string titled(std::string_view before, std::string_view after) {
    std::string text(before);
    text += kProgramTitle;
    text += after;
    return text;
}

}  // namespace haldrim
