/*
 * Checks that a file exists before it is read and, if not, shows a notice and returns a failure.
 * ReadMiscMod stops on that failure without a further message.
 */
#include "army/CheckFile.h"

#include "form/MainForm.h"

#include "core/FileChecks.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kNotFoundTitle[] = "File Not Found";
constexpr char kNotFound[] =
    "File '%1' not found. Make sure the file hasn't been moved or deleted. Please reinstall the program if "
    "this "
    "occurs again.";

}  // namespace

Result<> CheckFile(MainForm& form, const std::string& path) {
    if (FileExists(path)) {
        return {};
    }
    MessageRequest request;
    request.text = lookUpComposed(textContext::kMessage, kNotFound, {path});
    request.title = kNotFoundTitle;
    request.buttons = MessageButtons::Ok;
    request.icon = MessageIcon::Exclamation;
    form.dialogs.messageBox(request);
    // Carries the same text the user saw, with the path beside it.
    return Failure{0, request.text, path};
}

}  // namespace haldrim
