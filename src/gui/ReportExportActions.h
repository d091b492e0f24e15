#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/ChartData.h"
#include "session/ReportDocument.h"

class QAction;
class QMenuBar;
class QWidget;

namespace haldrim {

class BarChartView;
class Dialogs;

// A chart of a report: its view, and the name a screen reader says and a
// saved image takes ("Side A's casualties").
struct ExportedChart {
    BarChartView* view;
    std::string name;
};

// Takes what a window shows to the table: "Copy" (Ctrl+C) and "Copy as
// Markdown" put its report on the clipboard, "Save as CSV..." writes the
// report's lines and tables, "Save Chart as PNG..." the picture of one
// chart. Files are asked for through the platform's dialogs and written
// through the safe save; a failure is told in its message box.
class ReportExportActions final : public QObject {
    Q_OBJECT

public:
    // The window's report as it stands, with its charts' data; nothing while
    // it shows none.
    using Report = std::function<std::optional<ReportDocument>(const std::vector<ChartData>& charts)>;

    // Each chart takes its name and a context menu with its own save command.
    ReportExportActions(Dialogs& dialogs, std::vector<ExportedChart> charts, Report report,
                        QObject* parent = nullptr);

    // Adds a File menu with the saves and an Edit menu with the copies.
    void addTo(QMenuBar& bar);

    QAction* copyAction() const { return m_copy; }
    QAction* copyMarkdownAction() const { return m_copyMarkdown; }
    QAction* saveCsvAction() const { return m_saveCsv; }
    // The File menu's command that saves the chart, and the one of its context menu.
    QAction* saveChartAction(std::size_t chart) const { return m_saveChart.at(chart); }
    QAction* chartContextAction(std::size_t chart) const { return m_chartContext.at(chart); }

    std::optional<ReportDocument> report() const;

    // Leaves Ctrl+C to a label or table of the window that has something of
    // its own to copy.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The saves without their dialog: true when the file was written; a
    // failure has been told.
    bool saveCsvTo(const std::string& path);
    bool saveChartTo(std::size_t chart, const std::string& path);

private:
    enum class TextKind { Plain, Markdown };
    void copy(TextKind kind) const;
    void saveCsv();
    void saveChart(std::size_t chart);
    bool chartShown(std::size_t chart) const;
    void showWhatCanBeDone();
    void enableAll();

    Dialogs& m_dialogs;
    std::vector<ExportedChart> m_charts;
    Report m_report;
    QAction* m_copy;
    QAction* m_copyMarkdown;
    QAction* m_saveCsv;
    std::vector<QAction*> m_saveChart;
    std::vector<QAction*> m_chartContext;
};

// Gives the window the report's commands in menus of its own, on a main
// window's menu bar or else on a menu bar over the window's layout, which it
// must have. The window owns them.
ReportExportActions& attachReportExports(QWidget& window, Dialogs& dialogs, std::vector<ExportedChart> charts,
                                         ReportExportActions::Report report);

}  // namespace haldrim
