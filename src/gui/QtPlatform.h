#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <memory>
#include <string_view>

#include "form/Platform.h"

class QProgressDialog;
class QWidget;

namespace haldrim {

class HelpWindow;

// The platform of the window: Qt's standard dialogs, the desktop's browser,
// the primary screen's resolution and the user's locale.
class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // Dialogs open over this window.
    void setDialogParent(QWidget* parent);

    MessageAnswer messageBox(const MessageRequest& request) override;
    std::optional<std::string> inputBox(const InputRequest& request) override;
    std::optional<std::string> fileDialog(const FileDialogRequest& request) override;

    void openUrl(const std::string& address) override;
    void showHelpContents() override;
    void showHelpTopic(int topic) override;

    std::string programFolder() override;
    double twipsPerPixelX() override;
    double twipsPerPixelY() override;
    std::string decimalSeparator() override;
    std::string thousandsSeparator() override;

    // Leaves at once with success: buffered output is written, nothing is asked.
    [[noreturn]] void endProgram() override;

    // A dialog with Cancel appears once a run has lasted half a second.
    bool reportProgress(std::int64_t done, std::int64_t total) override;
    // The next run's dialog shows label instead of the simulation's.
    void nameNextRun(const std::string& label) override;
    // From a run's first report of its progress to its end.
    bool runUnderWay() const { return m_runClock.isValid(); }

    // The help window, once help was asked for.
    HelpWindow* helpWindow() const { return m_help.get(); }

private:
    void showHelp(std::string_view page);
    void endProgress();
    void endProgressWhenIdle();

    // Owns the deferred calls, so none outlives the platform.
    QObject m_context;
    QPointer<QWidget> m_dialogParent;
    std::unique_ptr<QProgressDialog> m_progress;
    QElapsedTimer m_runClock;
    std::int64_t m_lastDone = -1;
    QString m_nextRunLabel;
    QString m_runLabel;
    bool m_reporting = false;
    std::unique_ptr<HelpWindow> m_help;
};

}  // namespace haldrim
