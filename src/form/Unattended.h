#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "form/Platform.h"

#include "core/NumberText.h"

namespace haldrim {

// What pressing Enter at once gives, except in an error report: its Abort
// would end the program before the caller could tell what failed.
MessageAnswer unattendedAnswer(const MessageRequest& request);

// The parts of a program that nobody watches, such as a copy that plays
// campaigns: every message is answered at once, every question is cancelled,
// help shows nothing and runs are never stopped. Nobody can choose Abort, so
// nobody can end it; asking is a fault of the caller.
class Unattended final : public Dialogs, public HelpViewer, public RunProgress, public ProgramEnd {
public:
    MessageAnswer messageBox(const MessageRequest& request) override { return unattendedAnswer(request); }
    std::optional<std::string> inputBox(const InputRequest&) override { return std::nullopt; }
    std::optional<std::string> fileDialog(const FileDialogRequest&) override { return std::nullopt; }

    void openUrl(const std::string&) override {}
    void showHelpContents() override {}
    void showHelpTopic(int) override {}

    bool reportProgress(std::int64_t, std::int64_t) override { return true; }

    [[noreturn]] void endProgram() override;
};

// Surroundings fixed when they are made: a copy writes numbers as its
// original does, whatever the desktop's locale has become since.
class FixedSurroundings final : public Surroundings {
public:
    explicit FixedSurroundings(NumberLocale locale, std::string folder = {})
        : m_locale(std::move(locale)), m_folder(std::move(folder)) {}

    std::string programFolder() override { return m_folder; }
    double twipsPerPixelX() override { return kTwipsPerPixel; }
    double twipsPerPixelY() override { return kTwipsPerPixel; }
    std::string decimalSeparator() override { return m_locale.decimalSeparator; }
    std::string thousandsSeparator() override { return m_locale.thousandsSeparator; }

private:
    // A screen of 96 dots per inch.
    static constexpr double kTwipsPerPixel = 15.0;

    NumberLocale m_locale;
    std::string m_folder;
};

}  // namespace haldrim
