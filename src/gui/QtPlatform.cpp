/*
 * Answers the program's requests to the desktop with Qt: message, input and file dialogs, help,
 * screen resolution, locale and the progress of long runs. The three dialog calls first end any
 * progress display, then translate their texts and block until the user answers. Progress is a
 * small state machine shared by reportProgress, endProgress and endProgressWhenIdle: a valid
 * m_runClock means a run is under way, m_lastDone reveals the start of a new one, and m_reporting
 * marks the time spent handling events inside a report.
 */
#include "gui/QtPlatform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gui/FileDialogFilter.h"
#include "gui/HelpWindow.h"
#include "gui/QtConversions.h"
#include "gui/UserSettings.h"
#include "gui/WindowLanguage.h"
#include "gui/WindowPlaces.h"

#include "core/ProgramTitle.h"
#include "core/TextLookup.h"
#include "ui/HelpTopics.h"

namespace haldrim {

namespace {

constexpr char kPlatformContext[] = "QtPlatform";
constexpr char kProgressLabel[] = QT_TRANSLATE_NOOP("QtPlatform", "Simulating battles...");
// The leading line end puts the folder on a line of its own, so messageText can look this sentence
// up by itself whatever the folder is called.
constexpr char kNoSuchFolder[] =
    "\r\nThis folder does not exist. Please check the name and choose a folder that exists.";
constexpr qint64 kProgressDelayMs = 500;
constexpr double kTwipsPerInch = 1440.0;
constexpr double kDesignTwipsPerPixel = 15.0;

// A dialog that was given no title shows the program's.
QString titleOf(const std::string& title) {
    return title.empty() ? toQt(kProgramTitle) : shownText(textContext::kMessage, title);
}

// A message made of several lines, some with a file's name in them, is looked
// up line by line when it has no translation as a whole.
QString messageText(const std::string& text) {
    constexpr std::string_view kLineEnd = "\r\n";
    QString whole = shownText(textContext::kMessage, text);
    // A result that differs from the original means a translation of the whole was found; a text
    // without a line end has no parts to try.
    if (whole != toQt(text) || text.find(kLineEnd) == std::string::npos) {
        return whole;
    }
    QString lines;
    std::size_t start = 0;
    // The bound includes text.size(), so a text that ends in a line end keeps its empty last line:
    // "A\r\n" has size 3, the second pass starts at 3 and adds a line break and an empty piece.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(kLineEnd, start), text.size());
        if (start > 0) {
            lines += u'\n';
        }
        lines += shownText(textContext::kMessage, std::string_view(text).substr(start, end - start));
        start = end + kLineEnd.size();
    }
    return lines;
}

struct ButtonAnswer {
    const char* text;
    MessageAnswer answer;
};

// In the order shown; the last one is the safe answer that Escape and the
// close button give.
std::vector<ButtonAnswer> buttonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
            return {{QT_TRANSLATE_NOOP("QtPlatform", "&Yes"), MessageAnswer::Yes},
                    {QT_TRANSLATE_NOOP("QtPlatform", "&No"), MessageAnswer::No}};
        case MessageButtons::AbortRetryIgnore:
            return {{QT_TRANSLATE_NOOP("QtPlatform", "&Abort"), MessageAnswer::Abort},
                    {QT_TRANSLATE_NOOP("QtPlatform", "&Retry"), MessageAnswer::Retry},
                    {QT_TRANSLATE_NOOP("QtPlatform", "&Ignore"), MessageAnswer::Ignore}};
        case MessageButtons::Ok:
            break;
    }
    return {{QT_TRANSLATE_NOOP("QtPlatform", "OK"), MessageAnswer::Ok}};
}

QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// At 96 dots per inch this gives 1440 / 96 = 15 twips per pixel, at 144 it gives 10. The callers
// pass 0 when there is no screen, which falls back to 15 instead of dividing by zero.
double twipsPerPixel(double dotsPerInch) {
    return dotsPerInch > 0.0 ? kTwipsPerInch / dotsPerInch : kDesignTwipsPerPixel;
}

}  // namespace

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform() = default;

void QtPlatform::setDialogParent(QWidget* parent) {
    m_dialogParent = parent;
}

MessageAnswer QtPlatform::messageBox(const MessageRequest& request) {
    // A progress dialog would otherwise stay up beside the message. Ending the run here also means
    // that the next report of progress starts a new one, with its own delay.
    endProgress();
    QString text = messageText(request.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(iconOf(request.icon), titleOf(request.title), text, QMessageBox::NoButton,
                    m_dialogParent);
    // Left to itself Qt guesses the format, and a file name or typed text that looks like markup
    // would be rendered instead of shown.
    box.setTextFormat(Qt::PlainText);
    const std::vector<ButtonAnswer> buttons = buttonsOf(request.buttons);
    // One role for all keeps them in the given order whatever the desktop's
    // button layout; Qt's own roles would move Abort to the end.
    std::vector<QPushButton*> shown;
    for (const ButtonAnswer& button : buttons) {
        shown.push_back(box.addButton(QCoreApplication::translate(kPlatformContext, button.text),
                                      QMessageBox::ActionRole));
    }
    // The default button is counted from 1: for Yes and No, 2 gives index 1, which is No. Numbers
    // out of range go to the nearest end, so 0 picks the first button and 9 the last.
    const auto defaultIndex =
        static_cast<std::size_t>(std::clamp(request.defaultButton, 1, static_cast<int>(buttons.size())) - 1);
    box.setDefaultButton(shown[defaultIndex]);
    box.setEscapeButton(shown.back());
    box.exec();
    // The buttons are custom ones, so the answer is found by comparing pointers; shown and buttons
    // were filled in the same order and share their indexes.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (box.clickedButton() == shown[i]) {
            return buttons[i].answer;
        }
    }
    return buttons.back().answer;
}

std::optional<std::string> QtPlatform::inputBox(const InputRequest& request) {
    endProgress();
    QInputDialog dialog(m_dialogParent);
    dialog.setWindowTitle(titleOf(request.title));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(shownText(textContext::kMessage, request.prompt));
    dialog.setTextValue(toQt(request.defaultAnswer));
    // Cancelling gives nullopt, which keeps it apart from an empty text that was accepted.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtPlatform::fileDialog(const FileDialogRequest& request) {
    endProgress();
    QFileDialog dialog(m_dialogParent, shownText(textContext::kMessage, request.title));
    const bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setNameFilters(qtNameFilters(request.filter));
    QString suffix = toQt(request.defaultExtension);
    // Both ".csv" and "csv" end up as the suffix "csv".
    if (suffix.startsWith(u'.')) {
        suffix.remove(0, 1);
    }
    dialog.setDefaultSuffix(suffix);
    // A bare name opens in the folder last used for its kind of file, in this
    // run or an earlier one.
    UserSettings remembered;
    const QString initialName = toQt(request.initialName);
    // QFileInfo gives "." as the path of a name without a folder, so "army.txt" takes the
    // remembered folder while "saves/army.txt" keeps its own. A remembered folder that no longer
    // exists is passed over.
    if (const QString folder = remembered.lastFolder(request.category);
        QFileInfo(initialName).path() == QStringLiteral(".") && QFileInfo(folder).isDir()) {
        dialog.setDirectory(folder);
    }
    if (!initialName.isEmpty()) {
        dialog.selectFile(initialName);
    }
    // Asked again after the refusal, as the dialog keeps what was typed.
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString chosen = dialog.selectedFiles().constFirst();
        const QString folder = QFileInfo(chosen).absolutePath();
        // The folder is checked only if the request's flags ask for it, and it is remembered only
        // once accepted, so a refused choice does not change where the next dialog opens.
        if ((request.flags & kFileDialogPathMustExist) == 0 || QFileInfo(folder).isDir()) {
            remembered.setLastFolder(request.category, folder);
            return filePathBytes(chosen);
        }
        messageBox({QDir::toNativeSeparators(folder).toStdString() + kNoSuchFolder, request.title,
                    MessageButtons::Ok, MessageIcon::Exclamation});
    }
    return std::nullopt;
}

void QtPlatform::openUrl(const std::string& address) {
    QDesktopServices::openUrl(QUrl(toQt(address)));
}

void QtPlatform::showHelpContents() {
    showHelp(kHelpContentsPage);
}

void QtPlatform::showHelpTopic(int topic) {
    showHelp(helpPage(topic));
}

void QtPlatform::showHelp(std::string_view page) {
    // Made on the first request and then kept, so later requests reuse the same window; until then
    // helpWindow() returns null.
    if (!m_help) {
        m_help = std::make_unique<HelpWindow>();
        keepWindowPlace(*m_help, QStringLiteral("HelpWindow"));
    }
    m_help->showPage(page);
}

std::string QtPlatform::programFolder() {
    return QCoreApplication::applicationDirPath().toStdString();
}

double QtPlatform::twipsPerPixelX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twipsPerPixel(screen != nullptr ? screen->logicalDotsPerInchX() : 0.0);
}

double QtPlatform::twipsPerPixelY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twipsPerPixel(screen != nullptr ? screen->logicalDotsPerInchY() : 0.0);
}

std::string QtPlatform::decimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

std::string QtPlatform::thousandsSeparator() {
    return QLocale().groupSeparator().toStdString();
}

// std::exit would run static destructors under a live application object,
// which crashes; files are complete once written, so only streams are flushed.
void QtPlatform::endProgram() {
    // std::_Exit need not write buffered output, so the flush has to come first. It covers the C
    // streams; a C++ file stream has a buffer of its own and must be closed before this call.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

// Returns false once the user has cancelled, and true otherwise. A run begins when none is under
// way or when done falls: after 400 of 1000, a report of 0 starts another run with a fresh clock
// and label.
bool QtPlatform::reportProgress(std::int64_t done, std::int64_t total) {
    if (!m_runClock.isValid() || done < m_lastDone) {
        endProgress();
        m_runLabel = m_nextRunLabel.isEmpty() ? QCoreApplication::translate(kPlatformContext, kProgressLabel)
                                              : m_nextRunLabel;
        // The name serves one run; the one after it falls back to the simulation's label unless it
        // is named too.
        m_nextRunLabel.clear();
        m_runClock.start();
        // Runs when the event loop next gets a turn, which is either after the caller has returned
        // or during the event handling further down; endProgressWhenIdle tells the two apart by
        // m_reporting.
        QTimer::singleShot(0, &m_context, [this] { endProgressWhenIdle(); });
    }
    m_lastDone = done;
    if (done >= total) {
        endProgress();
        return true;
    }
    if (!m_progress) {
        if (m_runClock.elapsed() < kProgressDelayMs) {
            return true;
        }
        m_progress = std::make_unique<QProgressDialog>(m_dialogParent);
        m_progress->setWindowModality(Qt::ApplicationModal);
        m_progress->setLabelText(m_runLabel);
        m_progress->setMinimumDuration(0);
        // Otherwise the dialog would reset itself on reaching its maximum; here endProgress
        // decides when it goes.
        m_progress->setAutoReset(false);
        // The dialog counts in int, so larger totals are capped: with a total of 3,000,000,000 the
        // bar is full at 2,147,483,647 and stays so until the run ends.
        m_progress->setRange(0, static_cast<int>(std::min<std::int64_t>(total, INT_MAX)));
        m_progress->show();
    }
    // Raised before setValue, not just before processEvents, because setValue on a modal dialog
    // handles events too.
    m_reporting = true;
    m_progress->setValue(static_cast<int>(std::clamp<std::int64_t>(done, 0, INT_MAX)));
    QCoreApplication::processEvents();
    m_reporting = false;
    if (m_progress->wasCanceled()) {
        endProgress();
        return false;
    }
    return true;
}

void QtPlatform::nameNextRun(const std::string& label) {
    m_nextRunLabel = shownText(textContext::kMessage, label);
}

// Harmless to repeat when no run is under way. The invalid clock is what makes the next report
// start a run.
void QtPlatform::endProgress() {
    m_progress.reset();
    m_runClock.invalidate();
    m_lastDone = -1;
}

// A run ends when control is back in the event loop; the dialog goes with it
// even if the last report never came.
void QtPlatform::endProgressWhenIdle() {
    // Reached from the event handling inside reportProgress, so the run is still going: ending it
    // now would destroy the dialog that reportProgress asks about Cancel next. The check is put
    // off to a later turn instead.
    if (m_reporting) {
        QTimer::singleShot(0, &m_context, [this] { endProgressWhenIdle(); });
        return;
    }
    endProgress();
}

}  // namespace haldrim
