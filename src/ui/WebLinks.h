#pragma once

#include <cstdint>
#include <string>

namespace haldrim {

class MainForm;

// The page of a web-link menu item; empty for an index without one.
std::string webAddress(std::int16_t index);

void mnuWeb_Click(MainForm& form, std::int16_t index);

// Hands the address to the desktop; whether a page opened is never looked at.
void OpenURL(MainForm& form, const std::string& address);

}  // namespace haldrim
