/*
 * Puts the quit question to the user through the form's dialogs and reports the answer.
 */
#include "ui/QuitConfirmation.h"

#include "form/MainForm.h"

#include "core/ProgramTitle.h"

namespace haldrim {

namespace {

constexpr char kQuitQuestion[] = "Are you sure you wish to quit?";
const std::string kQuitTitle = titled("Quit ", "?");

}  // namespace

bool Form_QueryUnload(MainForm& form) {
    MessageRequest request;
    request.text = kQuitQuestion;
    request.title = kQuitTitle;
    request.buttons = MessageButtons::YesNo;
    request.icon = MessageIcon::None;
    request.defaultButton = 1;
    // Any answer other than Yes keeps the window open.
    return form.dialogs.messageBox(request) == MessageAnswer::Yes;
}

}  // namespace haldrim
