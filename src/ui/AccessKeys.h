#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace haldrim {

class Control;
struct Menu;

// The key a caption marks with "&", in upper case; 0 when it marks none.
char markedAccessKey(std::string_view caption);

// The keys to add to the captions of one window or menu: for each caption
// that marks none, the first free one of its word initials, then of its other
// letters and digits; 0 for a caption that marks its own or finds none free.
// The keys the captions mark themselves and those in reserved are not free.
std::vector<char> chooseAccessKeys(const std::vector<std::string_view>& captions,
                                   std::string_view reserved = {});

// The caption with "&" before key: its first word initial that is key, else
// its first letter that is; unchanged for 0 or a key it does not hold.
std::string markAccessKey(std::string_view caption, char key);

// The caption without the key it marks ("&&" stays).
std::string withoutAccessKey(std::string_view caption);

// The captions with the keys chooseAccessKeys finds for them. A caption
// whose own key an earlier one or reserved holds gives it up for a free one.
std::vector<std::string> withAccessKeys(const std::vector<std::string_view>& captions,
                                        std::string_view reserved = {});

// A menu's item captions as they show now, with their access keys;
// separators unchanged.
std::vector<std::string> menuItemCaptions(const Menu& menu);

// The keys the menu bar's own captions mark.
std::string menuBarAccessKeys(const std::vector<Menu>& menus);

// The access key each command button of a Tab order gets, unique among the
// buttons of its page (a top-level frame, which is shown alone) and apart
// from reserved, chosen in that order.
std::unordered_map<const Control*, char> commandButtonKeys(const std::vector<Control*>& tabOrder,
                                                           std::string_view reserved);

}  // namespace haldrim
