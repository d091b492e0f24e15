/*
 * Records each dialog request, then answers it from the front of that dialog's queue, so a test
 * sets its answers in the order the questions will come. Ending the program becomes an exception,
 * and progress can be cancelled at a chosen count.
 */
#include "FakePlatform.h"

namespace haldrim::test {

MessageAnswer FakePlatform::messageBox(const MessageRequest& request) {
    messages.push_back(request);
    if (messageAnswers.empty()) {
        return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    const MessageAnswer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakePlatform::inputBox(const InputRequest& request) {
    inputs.push_back(request);
    if (inputAnswers.empty()) {
        return std::nullopt;
    }
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::optional<std::string> FakePlatform::fileDialog(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (fileDialogAnswers.empty()) {
        return std::nullopt;
    }
    auto answer = fileDialogAnswers.front();
    fileDialogAnswers.pop_front();
    return answer;
}

void FakePlatform::endProgram() {
    // Counted before the throw, so the count stands after the exception is caught.
    ++programEnded;
    throw ProgramEnded();
}

bool FakePlatform::reportProgress(std::int64_t done, std::int64_t total) {
    progressReports.emplace_back(done, total);
    // With cancelProgressAt at 100, a report of 99 continues and 100 or more cancels; unset, it
    // never cancels.
    return !(cancelProgressAt && done >= *cancelProgressAt);
}

}  // namespace haldrim::test
