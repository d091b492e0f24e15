#include "cli/BatchPlatform.h"

#include <array>
#include <utility>

namespace haldrim {

namespace {

// Twips per pixel of a 96 dots-per-inch screen.
constexpr double kTwipsPerPixel = 15.0;
constexpr char kDecimalSeparator[] = ".";
constexpr char kThousandsSeparator[] = ",";

// What pressing Enter gives, except for an error report: its Abort would end
// the run before the caller could tell what failed.
MessageAnswer batchAnswer(const MessageRequest& request) {
    constexpr std::array kYesNo{MessageAnswer::Yes, MessageAnswer::No};
    switch (request.buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo: {
            const auto index = static_cast<std::size_t>(request.defaultButton - 1);
            return index < kYesNo.size() ? kYesNo[index] : kYesNo[0];
        }
        case MessageButtons::AbortRetryIgnore:
            return MessageAnswer::Ignore;
    }
    return MessageAnswer::Ok;
}

}  // namespace

BatchPlatform::BatchPlatform(std::string programFolder) : m_programFolder(std::move(programFolder)) {}

MessageAnswer BatchPlatform::messageBox(const MessageRequest& request) {
    m_messages.push_back(request);
    return batchAnswer(request);
}

std::optional<std::string> BatchPlatform::inputBox(const InputRequest& request) {
    return m_inputAnswer ? m_inputAnswer : request.defaultAnswer;
}

// The answer is an army file named on the command line; no other file is asked for.
std::optional<std::string> BatchPlatform::fileDialog(const FileDialogRequest& request) {
    if (request.category != FileCategory::ArmyFile) {
        return std::nullopt;
    }
    return m_fileAnswer;
}

void BatchPlatform::openUrl(const std::string& /*address*/) {}

void BatchPlatform::showHelpTopic(int /*topic*/) {}

double BatchPlatform::twipsPerPixelX() {
    return kTwipsPerPixel;
}

double BatchPlatform::twipsPerPixelY() {
    return kTwipsPerPixel;
}

std::string BatchPlatform::decimalSeparator() {
    return kDecimalSeparator;
}

std::string BatchPlatform::thousandsSeparator() {
    return kThousandsSeparator;
}

void BatchPlatform::endProgram() {
    throw ProgramEnded();
}

bool BatchPlatform::reportProgress(std::int64_t done, std::int64_t total) {
    return !m_progress || m_progress(done, total);
}

}  // namespace haldrim
