#pragma once

#include <span>
#include <string_view>

namespace haldrim {

class Control;
class MainForm;

inline constexpr std::string_view kHelpContentsPage = "index.html";

// A help topic: its number and the page, with an anchor where the topic is
// one section of a page.
struct HelpTopic {
    int number;
    std::string_view page;
};

// Every topic the help pages have, the window's own and the catalogue's.
std::span<const HelpTopic> helpTopics();

// The page of a topic; the contents page for a number without one.
std::string_view helpPage(int topic);

// Gives the frames and buttons of both tabs their topic numbers.
void assignHelpTopics(MainForm& form);

// F1: the topic of the focused control or of its nearest container with one;
// nothing when none of them has a number.
void showContextHelp(MainForm& form, const Control* focused);

}  // namespace haldrim
