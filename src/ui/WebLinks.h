#pragma once

#include <cstdint>
#include <string>

namespace haldrim {

class MainForm;

// The indices of the web-link menu items, mnuWeb(i); 5 is their separator.
inline constexpr std::int16_t kCampaignLink = 1;
inline constexpr std::int16_t kSystemLink = 3;
inline constexpr std::int16_t kWebLinkSeparator = 5;
inline constexpr std::int16_t kSiblingLink = 7;
inline constexpr std::int16_t kSiblingDownloadLink = 9;

// The page of a web-link menu item; empty for an index without one.
std::string webAddress(std::int16_t index);

void mnuWeb_Click(MainForm& form, std::int16_t index);

// Hands the address to the desktop; whether a page opened is never looked at.
void OpenURL(MainForm& form, const std::string& address);

}  // namespace haldrim
