/*
 * Turns the form's pending failure into a message box and acts on the answer. The text is built
 * from looked-up lines, the failure is cleared, and only then is the box shown. Abort ends the
 * program, while the other answers just return to the caller, so nothing is retried here.
 */
#include "files/ErrorReport.h"

#include <string>

#include "form/MainForm.h"

#include "core/NumberText.h"
#include "core/ProgramTitle.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr const char* kTitle = "Error!";
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kError = "Error %1: '%2'.";
constexpr const char* kRaisedWhile = "Raised while %1";
constexpr const char* kPressIgnore = "Press Ignore to continue.";
constexpr const char* kAbortWarning =
    "If you press Abort, the program will end and you will lose any unsaved data.";
constexpr const char* kReinstallAdvice = "If this error occurs again, try reinstalling %1.";
// Counted from 1 in the order Abort, Retry, Ignore.
constexpr int kIgnoreButton = 3;

std::string errorMessage(const Failure& failure, std::string_view context) {
    std::string message =
        lookUpComposed(textContext::kMessage, kError, {decimalText(failure.number), failure.description}) +
        kLineEnd;
    // The context is looked up by itself before it is put into its sentence; an empty one leaves
    // the sentence out.
    if (!context.empty()) {
        message +=
            lookUpComposed(textContext::kMessage, kRaisedWhile, {lookUpText(textContext::kMessage, context)});
        message += kLineEnd;
    }
    for (const char* line : {"", kPressIgnore, kAbortWarning}) {
        message += lookUpText(textContext::kMessage, line);
        message += kLineEnd;
    }
    message += lookUpComposed(textContext::kMessage, kReinstallAdvice, {kProgramTitle});
    message += kLineEnd;
    return message;
}

}  // namespace

void ShowError(MainForm& form, std::string_view context) {
    // The number alone decides: a failure numbered 0 is not shown, even if it has a description.
    if (form.pendingFailure.number == 0) {
        return;
    }
    MessageRequest request;
    request.text = errorMessage(form.pendingFailure, context);
    request.title = kTitle;
    request.buttons = MessageButtons::AbortRetryIgnore;
    request.icon = MessageIcon::Critical;
    request.defaultButton = kIgnoreButton;
    // Cleared first: after Abort nothing of the caller runs to clear it.
    form.pendingFailure = {};
    if (form.dialogs.messageBox(request) == MessageAnswer::Abort) {
        form.programEnd.endProgram();
    }
}

}  // namespace haldrim
