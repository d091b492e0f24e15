/*
 * Compares the texts the windows show with the texts looked up for translation, and those in turn
 * with the German file. A recording translator is installed before the program starts and notes
 * each lookup while leaving the English in place. The fixture fights a battle, and the tests then
 * open the windows, which causes further lookups. For that reason both tests open the windows
 * first, build their patterns from the record second and compare last.
 */
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "StartedWindow.h"
#include "TranslationFile.h"
#include "gui/AboutDialog.h"
#include "gui/CampaignWindow.h"
#include "gui/HelpWindow.h"
#include "gui/ToolWindowOwner.h"
#include "gui/WindowLanguage.h"

#include "core/TextLookup.h"
#include "ui/AboutBox.h"
#include "ui/ToolWindows.h"

namespace haldrim::test {
namespace {

using TextKey = std::pair<std::string, std::string>;

// Answers nothing, so every text stays English, and notes what was asked.
class RecordingTranslator final : public QTranslator {
public:
    // No message file is loaded, so the base class would report itself empty; answering false
    // keeps Qt from treating this translator as one without content.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (context != nullptr && source != nullptr) {
            m_asked.emplace(context, source);
        }
        // A null string sends Qt on to the next translator and finally to the source text. An
        // empty string that is not null would be taken as the translation.
        return {};
    }
    const std::set<TextKey>& asked() const { return m_asked; }

private:
    // Mutable because Qt's translate() is const. Being a set, it keeps a text looked up many times
    // as one entry.
    mutable std::set<TextKey> m_asked;
};

// The contexts of the program's own texts; Qt's own are translated by Qt.
bool isProgramContext(const std::string& context) {
    static const std::set<std::string> kModelContexts = {
        std::string(textContext::kForm),    std::string(textContext::kMenu),
        std::string(textContext::kMessage), std::string(textContext::kStatus),
        std::string(textContext::kStep),    std::string(textContext::kReport),
        std::string("QtPlatform")};
    // rfind with position 0 tests for a prefix: "haldrim::AboutDialog" belongs to the program,
    // "QFileDialog" does not.
    return kModelContexts.count(context) != 0 || context.rfind("haldrim::", 0) == 0;
}

// Figures, signs and empty strings need no translation, so callers skip a text for which this is
// false.
bool hasLetters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

const QRegularExpression kPlaceholder(QStringLiteral("%[1-9]"));

// What a pattern becomes once names or figures are filled in.
QRegularExpression filledPattern(const QString& pattern) {
    // "Lost %1 of %2" splits into "Lost ", " of " and an empty last piece. That empty piece
    // matters: joining puts a wildcard before it, so a placeholder at the end still matches.
    // Pieces are escaped so that brackets or dots in a text stay literal.
    QStringList pieces = pattern.split(kPlaceholder);
    for (QString& piece : pieces) {
        piece = QRegularExpression::escape(piece);
    }
    const QString expression = pieces.join(QStringLiteral(".+"));
    // Anchored, so the pattern must account for the whole text and not just a part. The option
    // lets a filled-in value run over several lines.
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::DotMatchesEverythingOption);
}

// A menu item's access key, the ellipsis of one that opens a dialog and the
// number of a log's entry are the window's own.
QString withoutAccessKey(QString text) {
    static const QRegularExpression kEntryNumber(QStringLiteral("^[0-9]+\\. "));
    // The ampersand goes first, as it may stand before the number: "&1. Battle..." becomes "1.
    // Battle...", then "Battle...", then "Battle".
    text.remove(u'&');
    text.remove(kEntryNumber);
    if (text.endsWith(QStringLiteral("..."))) {
        text.chop(3);
    }
    return text;
}

// The armies' own names are shown as the user typed them.
bool isArmyText(const QString& text) {
    // These are the unit types fieldTwoArmies() enters, so the two places have to change together.
    static const QRegularExpression kArmyWords(QStringLiteral("^(Knights|Spearmen)$"));
    return kArmyWords.match(text).hasMatch();
}

// Every text a window shows in its widgets, menus, tables and charts.
std::set<QString> shownTexts(const QWidget& top) {
    std::set<QString> texts{top.windowTitle()};
    const auto add = [&texts](const QString& text) { texts.insert(text); };
    for (const QWidget* widget : top.findChildren<QWidget*>()) {
        // A menu is a window of its own and stays hidden until opened, so its title is still read.
        // Other hidden widgets are passed over.
        if (widget->isHidden() && !widget->isWindow()) {
            continue;
        }
        add(widget->toolTip());
        add(widget->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(widget); label != nullptr) {
            add(label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button != nullptr) {
            add(button->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget); group != nullptr) {
            add(group->title());
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget); tabs != nullptr) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                add(tabs->tabText(tab));
            }
        } else if (const auto* table = qobject_cast<const QTableWidget*>(widget); table != nullptr) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem* heading = table->horizontalHeaderItem(column)) {
                    add(heading->text());
                }
                for (int row = 0; row < table->rowCount(); ++row) {
                    // A cell that was never given an item yields null, and so may a heading above.
                    if (const QTableWidgetItem* item = table->item(row, column)) {
                        add(item->text());
                    }
                }
            }
        } else if (const auto* list = qobject_cast<const QListWidget*>(widget); list != nullptr) {
            for (int row = 0; row < list->count(); ++row) {
                add(list->item(row)->text());
            }
        } else if (const auto* choice = qobject_cast<const QComboBox*>(widget); choice != nullptr) {
            for (int row = 0; row < choice->count(); ++row) {
                add(choice->itemText(row));
            }
        } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget); spin != nullptr) {
            // This is the wording a spin box shows in place of its lowest value; the plain number
            // is not collected.
            add(spin->specialValueText());
        } else if (const auto* menu = qobject_cast<const QMenu*>(widget); menu != nullptr) {
            add(menu->title());
        } else if (const auto* view = qobject_cast<const QChartView*>(widget); view != nullptr) {
            // A chart is a graphics item and not a widget, so the search for child widgets does
            // not reach its title, axes and series.
            add(view->chart()->title());
            for (const QAbstractAxis* axis : view->chart()->axes()) {
                add(axis->titleText());
            }
            for (const QAbstractSeries* series : view->chart()->series()) {
                add(series->name());
            }
        }
    }
    // Actions are not widgets either, so the texts of menu items are gathered separately, whether
    // or not their menu is open.
    for (const QAction* action : top.findChildren<QAction*>()) {
        add(action->text());
    }
    return texts;
}

// Opens every tool window, the help window and the About box over two
// fielded armies after a battle, each filled as a user sees it, and notes
// each text that went through the window's translations.
class ToolWindowTextsTest : public StartedWindow {
protected:
    ToolWindowTextsTest() : german(finishedTranslations(readTranslationFile(germanTranslationFile()))) {}

    void SetUp() override {
        // Installed before the base class starts the program, so lookups made while the form loads
        // and the window is built are recorded too.
        QCoreApplication::installTranslator(&recording);
        chooseWindowLanguage(QStringLiteral("en"));
        StartedWindow::SetUp();
        fightABattle();
    }

    // The window and program go first, then the lookup and the translator, which apply to the
    // whole process and would otherwise reach into the next test.
    void TearDown() override {
        StartedWindow::TearDown();
        installTextLookup(nullptr);
        QCoreApplication::removeTranslator(&recording);
    }

    // The windows as a session shows them.
    std::vector<QWidget*> openWindows() {
        std::vector<QWidget*> windows;
        for (const ToolWindow& tool : toolWindows()) {
            windows.push_back(&window->toolWindows().show(tool));
            settle();
        }
        // Runs a small forecast so that the window also shows its results, whose texts would
        // otherwise go unchecked.
        auto& campaign = window->toolWindows().show<CampaignWindow>("mnuCampaignForecast");
        campaign.campaigns().setValue(100);
        QTest::mouseClick(&campaign.runButton(), Qt::LeftButton);
        settle();
        help = std::make_unique<HelpWindow>();
        help->showPage("index.html");
        windows.push_back(help.get());
        about.Form_Load();
        aboutDialog = std::make_unique<AboutDialog>(about, 15.0, 15.0, QFont());
        windows.push_back(aboutDialog.get());
        // The main window itself is not scanned, so its status bar is added by hand.
        windows.push_back(window->statusBar());
        return windows;
    }

    // The patterns of the program's texts that were asked for.
    std::vector<std::pair<std::string, QRegularExpression>> askedPatterns() const {
        std::vector<std::pair<std::string, QRegularExpression>> found;
        for (const auto& [context, source] : recording.asked()) {
            const QString text = QString::fromStdString(source);
            // "%1: %2" would explain any text.
            if (isProgramContext(context) && text.contains(kPlaceholder) &&
                hasLetters(QString(text).remove(kPlaceholder))) {
                found.emplace_back(context, filledPattern(text));
            }
        }
        return found;
    }

    // An empty context accepts a pattern from any context. The patterns member must be filled
    // beforehand, or nothing matches.
    bool madeFromAPattern(const std::string& context, const QString& text) const {
        return std::any_of(patterns.begin(), patterns.end(), [&](const auto& pattern) {
            return (context.empty() || pattern.first == context) && pattern.second.match(text).hasMatch();
        });
    }

    // Looked up, made from a pattern, or a control's looked-up caption and
    // its value: "Mob (-2): -2".
    bool explained(const QString& text, const std::set<QString>& asked) const {
        // Both forms are tried against the patterns, because a pattern keeps the ampersand or
        // ellipsis of its source text while the looked-up texts are stored stripped.
        const QString bare = withoutAccessKey(text);
        if (!hasLetters(bare) || asked.count(bare) != 0 || madeFromAPattern({}, text) ||
            madeFromAPattern({}, bare) || isArmyText(bare)) {
            return true;
        }
        // "Mob (-2): -2" splits into "Mob (-2)", which must itself be explained, and "-2", which
        // has no letters. Greater than 0 rules out a missing separator as well as an empty
        // caption. Both parts are shorter than the whole, so the recursion ends.
        const qsizetype separator = bare.indexOf(QStringLiteral(": "));
        return separator > 0 && explained(bare.left(separator), asked) &&
               explained(bare.mid(separator + 2), asked);
    }

    RecordingTranslator recording;
    // Keyed by context and source together, so a translation under one context does not cover the
    // same words under another.
    std::map<TextKey, std::string> german;
    std::unique_ptr<HelpWindow> help;
    // Declared before the dialog built from it, so the dialog is destroyed first.
    FrmAbout about;
    std::unique_ptr<AboutDialog> aboutDialog;
    std::vector<std::pair<std::string, QRegularExpression>> patterns;
};

TEST_F(ToolWindowTextsTest, EveryTextTheToolWindowsShowGoesThroughTheTranslations) {
    const std::vector<QWidget*> windows = openWindows();
    patterns = askedPatterns();
    std::set<QString> asked;
    for (const auto& [context, source] : recording.asked()) {
        // Stripped the same way as the shown texts, or "&Odds" would not match "Odds". Qt's own
        // contexts are kept here, since a window may show those texts too.
        asked.insert(withoutAccessKey(QString::fromStdString(source)));
    }
    std::ostringstream unasked;
    int count = 0;
    for (const QWidget* shown : windows) {
        for (const QString& text : shownTexts(*shown)) {
            if (!explained(text, asked)) {
                ++count;
                unasked << shown->objectName().toStdString() << ": " << text.toStdString() << "\n";
            }
        }
    }
    EXPECT_EQ(count, 0) << "texts shown without going through the translations:\n" << unasked.str();
}

TEST_F(ToolWindowTextsTest, EveryTextTheToolWindowsLookUpHasAGermanTranslation) {
    // The returned windows are not needed; opening them makes the lookups that are checked below.
    openWindows();
    patterns = askedPatterns();
    std::ostringstream missing;
    int count = 0;
    for (const auto& [context, source] : recording.asked()) {
        const QString text = QString::fromStdString(source);
        // A recorded text without placeholders that fits a pattern of its own context counts as an
        // already filled one: "Round 2" is covered by "Round %1". The pattern itself still needs
        // its German entry.
        if (!isProgramContext(context) || !hasLetters(text) || german.count({context, source}) != 0 ||
            (!text.contains(kPlaceholder) && madeFromAPattern(context, text)) || isArmyText(text)) {
            continue;
        }
        ++count;
        missing << context << "\t" << source << "\n";
    }
    EXPECT_EQ(count, 0) << "texts without a German entry in " << germanTranslationFile() << ":\n"
                        << missing.str();
}

}  // namespace
}  // namespace haldrim::test
