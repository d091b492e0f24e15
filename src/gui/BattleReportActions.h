#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleLog.h"
#include "core/Result.h"

class QAction;
class QTextDocument;
class QWidget;

namespace haldrim {

class Dialogs;

// The commands that export, print or save as PDF the battles a caller hands
// over: added to a menu or a tool bar, they ask for a file through the
// platform's dialogs and tell of a failure in its message box.
class BattleReportActions final : public QObject {
    Q_OBJECT

public:
    using Battles = std::function<std::vector<NumberedBattle>()>;

    // Dialogs open over dialogParent.
    BattleReportActions(Dialogs& dialogs, Battles battles, QWidget* dialogParent, QObject* parent = nullptr);

    // Adds the four actions to a QMenu or a QToolBar.
    void addTo(QWidget& menuOrToolBar) const;

    QAction* exportCsvAction() const { return m_exportCsv; }
    QAction* exportHtmlAction() const { return m_exportHtml; }
    QAction* printAction() const { return m_print; }
    QAction* savePdfAction() const { return m_savePdf; }

    // The commands without their dialog: they succeed when the file was
    // written; a failure has been told.
    Result<> exportCsvTo(const std::string& path);
    Result<> exportHtmlTo(const std::string& path);
    Result<> savePdfTo(const std::string& path);

    // The report as it is printed.
    std::unique_ptr<QTextDocument> reportDocument() const;

private:
    enum class Format { Csv, Html, Pdf };
    void exportAs(Format format);
    Result<> writeFile(const std::string& path, const std::string& bytes);
    void print();

    Dialogs& m_dialogs;
    Battles m_battles;
    QPointer<QWidget> m_dialogParent;
    QAction* m_exportCsv;
    QAction* m_exportHtml;
    QAction* m_print;
    QAction* m_savePdf;
};

}  // namespace haldrim
