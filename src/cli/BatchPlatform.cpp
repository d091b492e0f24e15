#include "cli/BatchPlatform.h"

#include <utility>

#include "form/Unattended.h"

namespace haldrim {

namespace {

// Twips per pixel of a 96 dots-per-inch screen.
constexpr double kTwipsPerPixel = 15.0;
constexpr char kDecimalSeparator[] = ".";
constexpr char kThousandsSeparator[] = ",";

}  // namespace

BatchPlatform::BatchPlatform(std::string programFolder) : m_programFolder(std::move(programFolder)) {}

MessageAnswer BatchPlatform::messageBox(const MessageRequest& request) {
    m_messages.push_back(request);
    return unattendedAnswer(request);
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
