#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/Platform.h"

namespace haldrim {

// A platform without dialogs, for runs from the command line: the input box
// and the file dialogs give preset answers, message boxes are kept for the
// caller and answered with their default button, except that an error report
// is always ignored so the run can say what failed; progress never stops.
class BatchPlatform final : public Platform {
public:
    // Thrown by endProgram, so the caller decides how the process ends.
    struct ProgramEnded : std::runtime_error {
        ProgramEnded() : std::runtime_error("program ended") {}
    };

    explicit BatchPlatform(std::string programFolder);

    // Without a preset answer the input box gives its default answer.
    void setInputAnswer(std::optional<std::string> answer) { m_inputAnswer = std::move(answer); }
    // Without a preset path a file dialog is cancelled.
    void setFileAnswer(std::optional<std::string> path) { m_fileAnswer = std::move(path); }
    const std::vector<MessageRequest>& messages() const { return m_messages; }
    // Answers reportProgress; without it, a run never stops.
    using Progress = std::function<bool(std::int64_t done, std::int64_t total)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    MessageAnswer messageBox(const MessageRequest& request) override;
    std::optional<std::string> inputBox(const InputRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    void openUrl(const std::string& address) override;
    void showHelpContents() override {}
    void showHelpTopic(int topic) override;
    std::string programFolder() override { return m_programFolder; }
    double twipsPerPixelX() override;
    double twipsPerPixelY() override;
    std::string decimalSeparator() override;
    std::string thousandsSeparator() override;
    [[noreturn]] void endProgram() override;
    bool reportProgress(std::int64_t done, std::int64_t total) override;

private:
    std::string m_programFolder;
    std::optional<std::string> m_inputAnswer;
    std::optional<std::string> m_fileAnswer;
    std::vector<MessageRequest> m_messages;
    Progress m_progress;
};

}  // namespace haldrim
