#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace haldrim {

// Where a program text reaches the user, it is looked up here by its context
// (where it is shown) and its English wording. The model keeps its English
// constants; only the window's layer answers with another language.
class TextLookup {
public:
    virtual ~TextLookup() = default;
    virtual std::string translated(std::string_view context, std::string_view english) const = 0;
};

// The contexts the window looks the model's texts up in.
namespace textContext {
inline constexpr std::string_view kForm = "Form";        // captions, tips and lists of the form's controls
inline constexpr std::string_view kMenu = "Menu";        // the menu bar's captions
inline constexpr std::string_view kMessage = "Message";  // message boxes, questions and the input box
inline constexpr std::string_view kStatus = "Status";    // the status bar's texts
inline constexpr std::string_view kStep = "Step";        // the names of the steps Undo and Redo take
inline constexpr std::string_view kReport = "Report";    // the tool windows' reports, tables and charts
}  // namespace textContext

// Two figures of a range, "10 to 30".
inline constexpr std::string_view kRangePattern = "%1 to %2";

// The lookup in use: the English itself until the window installs its own.
const TextLookup& textLookup();
// Installs a lookup that outlives its use; nullptr goes back to English.
void installTextLookup(const TextLookup* lookup);

std::string lookUpText(std::string_view context, std::string_view english);

// A text with names or figures in it: its pattern ("File '%1' not found.") is
// looked up, and %1 to %9 are filled in from values afterwards, so that a
// language may put them in another order. A value's own "%" stays as it is.
std::string lookUpComposed(std::string_view context, std::string_view pattern,
                           std::initializer_list<std::string_view> values);

// Fills in a pattern without looking it up.
std::string composed(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace haldrim
