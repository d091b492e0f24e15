/*
 * Turns the battles supplied by a callback into a CSV, HTML or PDF file or a printout. The file
 * actions meet in exportAs(), which asks for a path and calls the matching method; that one builds
 * the whole content in memory and passes it to writeFile(). The PDF and the printout both render
 * reportDocument(), which is made from the same HTML as the HTML export. Each command calls the
 * callback anew, so whatever it captures must live as long as the actions can be triggered.
 */
#include "gui/BattleReportActions.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QWidget>

#include "form/Platform.h"
#include "gui/QtConversions.h"
#include "gui/ReportFileDialog.h"
#include "session/BattleCsv.h"
#include "session/BattleReportHtml.h"

#include "core/ProgramTitle.h"

namespace haldrim {

namespace {

constexpr char kExportCsvText[] = QT_TRANSLATE_NOOP("haldrim::BattleReportActions", "Export as &CSV...");
constexpr char kExportHtmlText[] = QT_TRANSLATE_NOOP("haldrim::BattleReportActions", "Export as &HTML...");
constexpr char kPrintText[] = QT_TRANSLATE_NOOP("haldrim::BattleReportActions", "&Print...");
constexpr char kSavePdfText[] = QT_TRANSLATE_NOOP("haldrim::BattleReportActions", "Save as P&DF...");

constexpr ReportFileKind kCsvFile = {"Export Battles as CSV", kCsvFilter, ".csv", FileCategory::BattleReport};
constexpr ReportFileKind kHtmlFile = {"Export Battle Report as HTML",
                                      "HTML Files (*.html)|*.html|All Files|*.*", ".html",
                                      FileCategory::BattleReport};
constexpr ReportFileKind kPdfFile = {"Save Battle Report as PDF", "PDF Files (*.pdf)|*.pdf|All Files|*.*",
                                     ".pdf", FileCategory::BattleReport};
constexpr char kDefaultName[] = QT_TRANSLATE_NOOP("haldrim::BattleReportActions", "Battle Report");

// Must equal the context in the QT_TRANSLATE_NOOP marks above, or the lookup misses and the
// English text is shown.
constexpr char kContext[] = "haldrim::BattleReportActions";

QAction* newAction(QObject* parent, const char* text) {
    return new QAction(QCoreApplication::translate(kContext, text), parent);
}

}  // namespace

BattleReportActions::BattleReportActions(Dialogs& dialogs, Battles battles, QWidget* dialogParent,
                                         QObject* parent)
    : QObject(parent),
      m_dialogs(dialogs),
      m_battles(std::move(battles)),
      m_dialogParent(dialogParent),
      m_exportCsv(newAction(this, kExportCsvText)),
      m_exportHtml(newAction(this, kExportHtmlText)),
      m_print(newAction(this, kPrintText)),
      m_savePdf(newAction(this, kSavePdfText)) {
    // The shortcut works only once the action has been added to a widget, which addTo() does.
    m_print->setShortcut(QKeySequence::Print);
    connect(m_exportCsv, &QAction::triggered, this, [this] { exportAs(Format::Csv); });
    connect(m_exportHtml, &QAction::triggered, this, [this] { exportAs(Format::Html); });
    connect(m_savePdf, &QAction::triggered, this, [this] { exportAs(Format::Pdf); });
    connect(m_print, &QAction::triggered, this, [this] { print(); });
}

// The widget shows the actions but does not own them; they are children of this object and vanish
// from the menu or tool bar with it.
void BattleReportActions::addTo(QWidget& menuOrToolBar) const {
    menuOrToolBar.addAction(m_exportCsv);
    menuOrToolBar.addAction(m_exportHtml);
    menuOrToolBar.addAction(m_print);
    menuOrToolBar.addAction(m_savePdf);
}

Result<> BattleReportActions::exportCsvTo(const std::string& path) {
    return writeFile(path, battlesCsv(m_battles()));
}

Result<> BattleReportActions::exportHtmlTo(const std::string& path) {
    return writeFile(path, battleReportHtml(m_battles()));
}

Result<> BattleReportActions::savePdfTo(const std::string& path) {
    // Made in memory first, so the file is written whole through the safe save.
    QByteArray pdf;
    {
        // The inner block ends the writer and the buffer before pdf is read. The writer is
        // declared after the buffer, so it is destroyed first, while its device still exists.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        const std::unique_ptr<QTextDocument> document = reportDocument();
        // setHtml() fills this from the title element of the report's HTML.
        writer.setTitle(document->metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(toQt(kProgramTitle));
        // Set before print(), which breaks the text into pages by the writer's page size.
        writer.setPageSize(QPageSize(QPageSize::A4));
        document->print(&writer);
    }
    // The copy keeps the array's full length, so zero bytes inside the PDF do not cut it short.
    return writeFile(path, pdf.toStdString());
}

std::unique_ptr<QTextDocument> BattleReportActions::reportDocument() const {
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(QString::fromStdString(battleReportHtml(m_battles())));
    return document;
}

void BattleReportActions::exportAs(Format format) {
    const ReportFileKind& kind = format == Format::Csv    ? kCsvFile
                                 : format == Format::Html ? kHtmlFile
                                                          : kPdfFile;
    // The suggested name is the translated default plus the kind's extension, such as "Battle
    // Report.csv" in English.
    const std::optional<std::string> path = askReportPath(
        m_dialogs, kind, QCoreApplication::translate(kContext, kDefaultName).toStdString() + kind.extension);
    if (!path) {
        return;
    }
    // The results are dropped here because a failure has already been told by the time these
    // methods return.
    switch (format) {
        case Format::Csv:
            exportCsvTo(*path);
            break;
        case Format::Html:
            exportHtmlTo(*path);
            break;
        case Format::Pdf:
            savePdfTo(*path);
            break;
    }
}

Result<> BattleReportActions::writeFile(const std::string& path, const std::string& bytes) {
    return writeReportFile(m_dialogs, path, bytes);
}

void BattleReportActions::print() {
    QPrinter printer;
    // The dialog stores the user's choices in the printer, so the same printer must be used for
    // the output. m_dialogParent turns null if its widget has been destroyed, and the dialog then
    // opens without a parent.
    QPrintDialog dialog(&printer, m_dialogParent);
    if (dialog.exec() == QDialog::Accepted) {
        // The battles are fetched only after the dialog is accepted, so the printout has those the
        // callback returns at that moment.
        reportDocument()->print(&printer);
    }
}

}  // namespace haldrim
