/*
 * Adds copying and saving to a window that shows a report with charts. attachReportExports creates
 * the actions, puts them into the window's menu bar and installs them as its event filter. A
 * command asks the window's callback for the report when it is triggered, with the data its charts
 * show at that moment, so nothing has to be updated when the window's content changes. The same
 * index refers to one chart in m_charts, m_saveChart and m_chartContext.
 */
#include "gui/ReportExportActions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <string_view>
#include <utility>

#include "gui/BarChartView.h"
#include "gui/ChartImage.h"
#include "gui/QtConversions.h"
#include "gui/ReportFileDialog.h"
#include "session/ReportCsv.h"
#include "session/ReportMarkdown.h"
#include "session/ReportPlainText.h"

#include "ui/AccessKeys.h"

namespace haldrim {

namespace {

constexpr char kFileMenuText[] = QT_TRANSLATE_NOOP("haldrim::ReportExportActions", "&File");
constexpr char kEditMenuText[] = QT_TRANSLATE_NOOP("haldrim::ReportExportActions", "&Edit");
constexpr char kCopyText[] = QT_TRANSLATE_NOOP("haldrim::ReportExportActions", "&Copy");
constexpr char kCopyMarkdownText[] = QT_TRANSLATE_NOOP("haldrim::ReportExportActions", "Copy as &Markdown");
constexpr char kSaveCsvText[] = QT_TRANSLATE_NOOP("haldrim::ReportExportActions", "Save as &CSV...");
constexpr char kSaveChartMenuText[] = QT_TRANSLATE_NOOP("haldrim::ReportExportActions", "Save Chart as &PNG");
constexpr char kSaveChartText[] = QT_TRANSLATE_NOOP("haldrim::ReportExportActions", "Save Chart as PNG...");
// Has to equal the context in the marks above, or the lookup in translated() misses their
// translations.
constexpr char kContext[] = "haldrim::ReportExportActions";
constexpr char kEllipsis[] = "...";
constexpr char kCopyMarkdownKeys[] = "Ctrl+Shift+C";
constexpr char kMarkdownType[] = "text/markdown";
constexpr char kNoImage[] = "The chart could not be made into a PNG image.";

constexpr ReportFileKind kCsvFile = {"Save Report as CSV", kCsvFilter, ".csv", FileCategory::BattleReport};
constexpr ReportFileKind kPngFile = {"Save Chart as PNG", "PNG Images (*.png)|*.png|All Files|*.*", ".png",
                                     FileCategory::ChartImage};

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

QAction* newAction(QObject* parent, const QString& text, const char* objectName) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(objectName));
    return action;
}

}  // namespace

ReportExportActions::ReportExportActions(Dialogs& dialogs, std::vector<ExportedChart> charts, Report report,
                                         QObject* parent)
    : QObject(parent),
      m_dialogs(dialogs),
      m_charts(std::move(charts)),
      m_report(std::move(report)),
      m_copy(newAction(this, translated(kCopyText), "mnuCopyReport")),
      m_copyMarkdown(newAction(this, translated(kCopyMarkdownText), "mnuCopyMarkdown")),
      m_saveCsv(newAction(this, translated(kSaveCsvText), "mnuSaveCsv")) {
    m_copy->setShortcut(QKeySequence::Copy);
    m_copyMarkdown->setShortcut(QKeySequence(toQt(kCopyMarkdownKeys)));
    connect(m_copy, &QAction::triggered, this, [this] { copy(TextKind::Plain); });
    connect(m_copyMarkdown, &QAction::triggered, this, [this] { copy(TextKind::Markdown); });
    connect(m_saveCsv, &QAction::triggered, this, &ReportExportActions::saveCsv);
    // These views point into the names held by m_charts, which therefore must not change while
    // they are in use.
    std::vector<std::string_view> names;
    for (const ExportedChart& chart : m_charts) {
        names.emplace_back(chart.name);
    }
    // The names go in together, and the results are read back by the same index as the charts.
    const std::vector<std::string> keyed = withAccessKeys(names);
    for (std::size_t i = 0; i < m_charts.size(); ++i) {
        BarChartView& view = *m_charts[i].view;
        view.setAccessibleName(toQt(m_charts[i].name));
        // A chart gets two actions for the same command: one for the window's menu, which names
        // the chart, and one that belongs to the view and appears in its context menu, where the
        // name is not needed.
        m_saveChart.push_back(newAction(this, toQt(keyed[i] + kEllipsis), "mnuSaveChart"));
        m_chartContext.push_back(newAction(&view, translated(kSaveChartText), "mnuSaveThisChart"));
        for (QAction* action : {m_saveChart.back(), m_chartContext.back()}) {
            connect(action, &QAction::triggered, this, [this, i] { saveChart(i); });
        }
        view.addAction(m_chartContext.back());
        // With this policy Qt builds the context menu from the view's own actions, so the
        // addAction above is what fills it.
        view.setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

void ReportExportActions::addTo(QMenuBar& bar) {
    QMenu* file = bar.addMenu(translated(kFileMenuText));
    file->addAction(m_saveCsv);
    QMenu* charts = file->addMenu(translated(kSaveChartMenuText));
    for (QAction* action : m_saveChart) {
        charts->addAction(action);
    }
    // Without charts the submenu would open empty, so its entry is greyed out.
    charts->menuAction()->setEnabled(!m_saveChart.empty());
    QMenu* edit = bar.addMenu(translated(kEditMenuText));
    edit->addAction(m_copy);
    edit->addAction(m_copyMarkdown);
    // The submenu is included so that its entries are checked again when it opens, not just when
    // the File menu does.
    for (QMenu* menu : {file, charts, edit}) {
        connect(menu, &QMenu::aboutToShow, this, &ReportExportActions::showWhatCanBeDone);
    }
    // Shortcuts must still reach the commands once the report is shown.
    for (QMenu* menu : {file, edit}) {
        connect(menu, &QMenu::aboutToHide, this, &ReportExportActions::enableAll);
    }
}

// Empty when the callback has nothing to report, which the commands treat as nothing to do. The
// charts are passed in the order of m_charts, including those not visible at the moment.
std::optional<ReportDocument> ReportExportActions::report() const {
    std::vector<ChartData> charts;
    for (const ExportedChart& chart : m_charts) {
        charts.push_back(chart.view->shownChart());
    }
    return m_report(charts);
}

// Menus offer only what the window has to give; a shortcut that comes
// before anything is shown does nothing.
void ReportExportActions::showWhatCanBeDone() {
    const bool reported = report().has_value();
    for (QAction* action : {m_copy, m_copyMarkdown, m_saveCsv}) {
        action->setEnabled(reported);
    }
    for (std::size_t i = 0; i < m_charts.size(); ++i) {
        m_saveChart[i]->setEnabled(chartShown(i));
    }
}

// A disabled action ignores its shortcut, and nothing would enable it again before a menu next
// opens, so a report shown in the meantime could not be copied by key. The commands check for
// themselves whether there is something to export.
void ReportExportActions::enableAll() {
    for (QAction* action : {m_copy, m_copyMarkdown, m_saveCsv}) {
        action->setEnabled(true);
    }
    for (QAction* action : m_saveChart) {
        action->setEnabled(true);
    }
}

// A chart on a hidden tab or in a hidden window does not count as shown, nor does one without a
// series.
bool ReportExportActions::chartShown(std::size_t chart) const {
    const BarChartView& view = *m_charts[chart].view;
    return view.isVisible() && !view.shownChart().series.empty();
}

// Qt sends ShortcutOverride before it fires a shortcut; accepting it turns the key into an
// ordinary key press for the focused widget. So Ctrl+C belongs to a label with selected text or a
// table with a current cell, and copies the whole report otherwise.
bool ReportExportActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        return QObject::eventFilter(watched, event);
    }
    const QWidget* focused = QApplication::focusWidget();
    const auto* label = qobject_cast<const QLabel*>(focused);
    const auto* view = qobject_cast<const QAbstractItemView*>(focused);
    if ((label != nullptr && label->hasSelectedText()) ||
        (view != nullptr && view->currentIndex().isValid())) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ReportExportActions::copy(TextKind kind) const {
    const std::optional<ReportDocument> shown = report();
    if (!shown) {
        return;
    }
    auto data = std::make_unique<QMimeData>();
    if (kind == TextKind::Plain) {
        data->setText(toQt(plainReportText(*shown)));
    } else {
        const QString markdown = toQt(markdownReportText(*shown));
        // Set as plain text besides its own type, so that programs which do not know text/markdown
        // can paste it too.
        data->setText(markdown);
        data->setData(QString::fromLatin1(kMarkdownType), markdown.toUtf8());
    }
    // The clipboard takes ownership of the data, hence release() and not get().
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void ReportExportActions::saveCsv() {
    const std::optional<ReportDocument> shown = report();
    if (!shown) {
        return;
    }
    // A report titled "Losses" passes on the name "Losses.csv". Without a path in return nothing
    // is written.
    if (const std::optional<std::string> path =
            askReportPath(m_dialogs, kCsvFile, shown->title + kCsvFile.extension)) {
        writeReportFile(m_dialogs, *path, reportCsv(*shown));
    }
}

// Writes to the given path without asking for one. False means that there was no report or that
// the writing failed.
bool ReportExportActions::saveCsvTo(const std::string& path) {
    const std::optional<ReportDocument> shown = report();
    return shown && writeReportFile(m_dialogs, path, reportCsv(*shown));
}

void ReportExportActions::saveChart(std::size_t chart) {
    // The shortcut-friendly state set by enableAll leaves the action enabled even without a chart,
    // so this is checked again here.
    if (!chartShown(chart)) {
        return;
    }
    if (const std::optional<std::string> path =
            askReportPath(m_dialogs, kPngFile, m_charts[chart].name + kPngFile.extension)) {
        saveChartTo(chart, *path);
    }
}

// Unlike saveChart, this does not check that the chart is shown. The index must be below the
// number of charts, as it is used unchecked.
bool ReportExportActions::saveChartTo(std::size_t chart, const std::string& path) {
    const std::optional<QByteArray> png = pngOf(*m_charts[chart].view);
    if (!png) {
        tellReportNotSaved(m_dialogs, kNoImage);
        return false;
    }
    // The length is given explicitly because PNG data contains zero bytes, at which a C string
    // would end. The view points into png, which lives until the write has returned.
    return writeReportFile(m_dialogs, path,
                           std::string_view(png->constData(), static_cast<std::size_t>(png->size())))
        .succeeded();
}

// The window becomes the parent of the actions and deletes them with itself; the returned
// reference is valid for that long. A window that is not a QMainWindow must have its layout before
// this call, since the new menu bar is attached to that layout.
ReportExportActions& attachReportExports(QWidget& window, Dialogs& dialogs, std::vector<ExportedChart> charts,
                                         ReportExportActions::Report report) {
    auto* actions = new ReportExportActions(dialogs, std::move(charts), std::move(report), &window);
    QMenuBar* bar = nullptr;
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        bar = main->menuBar();
    } else {
        bar = new QMenuBar(&window);
        window.layout()->setMenuBar(bar);
    }
    actions->addTo(*bar);
    // Filtering on the window is enough, because a ShortcutOverride that the focused child does
    // not accept travels up through its parents.
    window.installEventFilter(actions);
    return *actions;
}

}  // namespace haldrim
