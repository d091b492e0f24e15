/*
 * Lists the battle log with the newest entry on top and shows the picked entry in full beside it.
 * The log reports each added or amended entry by index, and entryChanged() turns that into a new
 * top row or a new title; a replaced log is listed afresh. The list runs opposite to the log, so
 * rowOf() and showPicked() convert between rows and indexes. The window holds the log by reference
 * and must not outlive it.
 */
#include "gui/BattleLogWindow.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTextBrowser>
#include <string>
#include <string_view>
#include <variant>

#include "gui/BattleReportActions.h"
#include "gui/QtConversions.h"
#include "session/BattleLogText.h"
#include "session/BattleReportHtml.h"

#include "battle/BattleLog.h"
#include "core/ProgramTitle.h"
#include "ui/AccessKeys.h"

namespace haldrim {

namespace {

constexpr char kContext[] = "haldrim::BattleLogWindow";
const std::string kWindowTitle = titled("", " Battle Log");
constexpr char kFileMenu[] = QT_TRANSLATE_NOOP("haldrim::BattleLogWindow", "&File");
constexpr char kClose[] = QT_TRANSLATE_NOOP("haldrim::BattleLogWindow", "&Close");
constexpr int kWidth = 960;
constexpr int kHeight = 560;
constexpr int kListWidth = 460;
constexpr int kDetailsWidth = 500;

// The first item keeps a key two items mark; the other gets a free one.
void giveMenuItemsOwnKeys(QMenu& menu) {
    // Separators stay in both lists, so that item i and keyed text i belong together; they are
    // only passed over when the texts are written back.
    const QList<QAction*> items = menu.actions();
    std::vector<std::string> texts;
    for (const QAction* item : items) {
        texts.push_back(item->text().toStdString());
    }
    // The views point into texts, which must stay unchanged until the call returns.
    const std::vector<std::string> keyed =
        withAccessKeys(std::vector<std::string_view>(texts.begin(), texts.end()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!items[i]->isSeparator()) {
            items[i]->setText(toQt(keyed[static_cast<std::size_t>(i)]));
        }
    }
}

}  // namespace

BattleLogWindow::BattleLogWindow(BattleLog& log, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      m_log(log),
      m_fileMenu(menuBar()->addMenu(QCoreApplication::translate(kContext, kFileMenu))),
      m_list(new QListWidget),
      m_details(new QTextBrowser),
      m_report(new BattleReportActions(
          dialogs, [this] { return battles(); }, this, this)) {
    setObjectName(QStringLiteral("BattleLogWindow"));
    setWindowTitle(QCoreApplication::translate(kContext, kWindowTitle.c_str()));
    m_fileMenu->setObjectName(QStringLiteral("mnuLogFile"));
    m_report->addTo(*m_fileMenu);
    m_fileMenu->addSeparator();
    QAction* close =
        m_fileMenu->addAction(QCoreApplication::translate(kContext, kClose), this, &QWidget::close);
    close->setObjectName(QStringLiteral("mnuLogClose"));
    close->setShortcut(QKeySequence::Close);
    // Runs once every item is in the menu, since keys can only be compared then. In English,
    // "Export as &CSV..." and "&Close" both mark C; the export comes first and keeps it.
    giveMenuItemsOwnKeys(*m_fileMenu);

    m_list->setObjectName(QStringLiteral("lstEntries"));
    m_details->setObjectName(QStringLiteral("txtEntry"));
    auto* split = new QSplitter(this);
    split->addWidget(m_list);
    split->addWidget(m_details);
    split->setSizes({kListWidth, kDetailsWidth});
    setCentralWidget(split);
    resize(kWidth, kHeight);

    m_entriesHeard = m_log.onEntryChanged.listen([this](std::size_t index) { entryChanged(index); });
    m_replacementHeard = m_log.onReplaced.listen([this] { listAllEntries(); });
    listAllEntries();
    // Connected after the first listing, in which every inserted row becomes current and would
    // have its details rendered for nothing.
    connect(m_list, &QListWidget::currentRowChanged, this, &BattleLogWindow::showPicked);
    showPicked();
}

BattleLogWindow::~BattleLogWindow() {
    // Both listeners capture this, so the log must drop them before the window is gone.
    m_log.onEntryChanged.forget(m_entriesHeard);
    m_log.onReplaced.forget(m_replacementHeard);
}

void BattleLogWindow::listAllEntries() {
    m_list->clear();
    for (std::size_t index = 0; index < m_log.entries().size(); ++index) {
        entryChanged(index);
    }
    // An empty log inserts no row, so this call is what clears the details then.
    showPicked();
}

// Newest first: entry i of n stands in row n - 1 - i.
int BattleLogWindow::rowOf(std::size_t index) const {
    // The index must be below the entry count, because the unsigned subtraction would wrap. Of 5
    // entries, index 4 gives row 0.
    return static_cast<int>(m_log.entries().size() - 1 - index);
}

void BattleLogWindow::entryChanged(std::size_t index) {
    const QString title = toQt(entryTitle(m_log.entries()[index]));
    // Entries are only ever added at the end of the log, so at the list's
    // top; the selection goes with the newest.
    if (static_cast<std::size_t>(m_list->count()) <= index) {
        m_list->insertItem(0, title);
        m_list->setCurrentRow(0);
        return;
    }
    // An amended entry is already listed, so the list is as long as the log and rowOf() fits its
    // rows.
    m_list->item(rowOf(index))->setText(title);
    if (m_list->currentRow() == rowOf(index)) {
        showPicked();
    }
}

void BattleLogWindow::showPicked() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_list->count()) {
        m_details->clear();
        return;
    }
    // Counts the list's rows, not the log's entries, because the list is shorter while
    // listAllEntries() fills it. With 2 of 5 entries listed, row 0 is index 1, the one just added.
    const auto index = static_cast<std::size_t>(m_list->count() - 1 - row);
    const LogEntry& entry = m_log.entries()[index];
    if (const auto* battle = std::get_if<BattleRecord>(&entry.content)) {
        m_details->setHtml(toQt(battleEntryHtml({entry.number, *battle})));
    } else {
        // Set as plain text, so characters that look like markup appear as they are.
        m_details->setPlainText(toQt(entryDetails(entry)));
    }
}

std::vector<NumberedBattle> BattleLogWindow::battles() const {
    return battlesOf(m_log);
}

}  // namespace haldrim
