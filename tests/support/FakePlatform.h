#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/Platform.h"

namespace haldrim::test {

// Thrown by FakePlatform::endProgram so a test can see that the program ended.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("program ended") {}
};

// A scripted platform: records every call and answers from queues. A dialog
// asked with an empty queue answers OK / cancel.
class FakePlatform : public Platform {
public:
    std::vector<MessageRequest> messages;
    std::deque<MessageAnswer> messageAnswers;
    std::vector<InputRequest> inputs;
    std::deque<std::optional<std::string>> inputAnswers;
    std::vector<FileDialogRequest> fileDialogs;
    std::deque<std::optional<std::string>> fileDialogAnswers;
    std::vector<std::string> openedUrls;
    int helpContentsShown = 0;
    std::vector<int> helpTopicsShown;
    std::vector<std::pair<std::int64_t, std::int64_t>> progressReports;
    std::optional<std::int64_t> cancelProgressAt;  // reportProgress answers false from this count on
    std::vector<std::string> runNames;
    int programEnded = 0;

    std::string folder = ".";
    double twipsX = 15.0;
    double twipsY = 15.0;
    std::string decimal = ".";
    std::string thousands = ",";

    MessageAnswer messageBox(const MessageRequest& request) override;
    std::optional<std::string> inputBox(const InputRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
    void openUrl(const std::string& address) override { openedUrls.push_back(address); }
    void showHelpContents() override { ++helpContentsShown; }
    void showHelpTopic(int topic) override { helpTopicsShown.push_back(topic); }
    std::string programFolder() override { return folder; }
    double twipsPerPixelX() override { return twipsX; }
    double twipsPerPixelY() override { return twipsY; }
    std::string decimalSeparator() override { return decimal; }
    std::string thousandsSeparator() override { return thousands; }
    void endProgram() override;
    bool reportProgress(std::int64_t done, std::int64_t total) override;
    void nameNextRun(const std::string& label) override { runNames.push_back(label); }
};

}  // namespace haldrim::test
