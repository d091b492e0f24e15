/*
 * Shows the help pages held in the program's resources in a text browser with a bar of buttons
 * above it. A page name goes through helpUrl() to helpPageUrl(), which picks the translated or the
 * plain copy, and the browser loads the result. The constructor wires the buttons, the find field
 * and the shortcuts; each way of searching ends in findNext(), which keeps no position of its own
 * but goes on from the browser's text cursor.
 */
#include "gui/HelpWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/ProgramIcon.h"
#include "gui/QtConversions.h"
#include "gui/WindowLanguage.h"

#include "core/ProgramTitle.h"
#include "ui/HelpTopics.h"

namespace haldrim {

namespace {

constexpr char kContext[] = "haldrim::HelpWindow";
const std::string kTitle = titled("", " Help");
// The macro only marks these captions for extraction. translated() looks them up when the window
// is built, under kContext, so that must stay equal to the macro's first argument.
constexpr char kContents[] = QT_TRANSLATE_NOOP("haldrim::HelpWindow", "&Contents");
constexpr char kBack[] = QT_TRANSLATE_NOOP("haldrim::HelpWindow", "&Back");
constexpr char kForward[] = QT_TRANSLATE_NOOP("haldrim::HelpWindow", "&Forward");
constexpr char kFind[] = QT_TRANSLATE_NOOP("haldrim::HelpWindow", "F&ind:");
constexpr char kFindNext[] = QT_TRANSLATE_NOOP("haldrim::HelpWindow", "&Next");
constexpr char kFindPrevious[] = QT_TRANSLATE_NOOP("haldrim::HelpWindow", "&Previous");
// Both name the same resource folder: the browser needs the URL form, QFile the colon form.
constexpr char kHelpRoot[] = "qrc:/help/";
constexpr char kHelpFolder[] = ":/help/";
// Headings a step smaller than the browser's own, so a page shows more text.
constexpr char kPageStyle[] = "h1 { font-size: x-large; } h2 { font-size: large; } h3 { font-size: medium; }";
constexpr int kWidth = 640;
constexpr int kHeight = 560;

QUrl helpUrl(std::string_view page) {
    return helpPageUrl(page, windowLanguage());
}

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

QPushButton* addButton(QHBoxLayout& row, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(translated(caption), parent);
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

}  // namespace

// The part after '#' is cut off for the existence test, since it names a place in the page and not
// a file, and is kept in the result. For "battle.html#roll" and "de" the test is for
// ":/help/de/battle.html"; if it is there the URL is "qrc:/help/de/battle.html#roll", else
// "qrc:/help/battle.html#roll".
QUrl helpPageUrl(std::string_view page, const QString& language) {
    const QString shown = toQt(page);
    const QString folder = language + u'/';
    if (QFile::exists(QString::fromLatin1(kHelpFolder) + folder + shown.section(u'#', 0, 0))) {
        return QUrl(QString::fromLatin1(kHelpRoot) + folder + shown);
    }
    return QUrl(QString::fromLatin1(kHelpRoot) + shown);
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)), m_find(new QLineEdit(this)) {
    setWindowTitle(translated(kTitle.c_str()));
    setWindowIcon(programIcon());
    // Help alone does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(kWidth, kHeight);

    auto* bar = new QHBoxLayout;
    QPushButton* contents = addButton(*bar, kContents, this);
    QPushButton* back = addButton(*bar, kBack, this);
    QPushButton* forward = addButton(*bar, kForward, this);
    bar->addStretch();
    auto* findLabel = new QLabel(translated(kFind), this);
    findLabel->setBuddy(m_find);
    bar->addWidget(findLabel);
    m_find->setClearButtonEnabled(true);
    bar->addWidget(m_find);
    QPushButton* next = addButton(*bar, kFindNext, this);
    QPushButton* previous = addButton(*bar, kFindPrevious, this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_browser);

    m_browser->document()->setDefaultStyleSheet(QString::fromLatin1(kPageStyle));
    m_browser->setOpenLinks(true);
    // The browser's signals report only changes of its history, so the state before the first page
    // has to be set by hand.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QPushButton::clicked, this,
            [this] { m_browser->setSource(helpUrl(kHelpContentsPage)); });
    connect(m_find, &QLineEdit::returnPressed, this, [this] { findNext(); });
    connect(next, &QPushButton::clicked, this, [this] { findNext(); });
    connect(previous, &QPushButton::clicked, this, [this] { findNext(true); });
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        m_find->setFocus();
        m_find->selectAll();
    });
    // The constructor does not set WA_DeleteOnClose, so by itself closing only hides the window,
    // and showPage() can bring it back.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, [this] { findNext(); });
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this,
            [this] { findNext(true); });
}

// show() alone would leave a window that is already open behind the others, hence raise() and
// activateWindow().
void HelpWindow::showPage(std::string_view page) {
    m_browser->setSource(helpUrl(page));
    show();
    raise();
    activateWindow();
}

// A hit becomes the browser's selection, from which the next call goes on. Without a flag for it,
// the search ignores case. An empty field returns false and leaves the cursor alone.
bool HelpWindow::findNext(bool backward) {
    const QString text = m_find->text();
    if (text.isEmpty()) {
        return false;
    }
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_browser->find(text, flags)) {
        return true;
    }
    // Nothing was found between the cursor and the page's edge, so the search runs once more from
    // the opposite edge. A page's only match, already selected, is thus found again and gives
    // true. If this search fails too, the old selection is gone and the cursor stays at that edge.
    QTextCursor restart = m_browser->textCursor();
    restart.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    m_browser->setTextCursor(restart);
    return m_browser->find(text, flags);
}

}  // namespace haldrim
