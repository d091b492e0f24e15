/*
 * Runs QtPlatform against real Qt dialogs and checks what it shows and what it answers. A dialog
 * call blocks until the dialog is left, so a test first queues its answer with whenOpen and then
 * makes the call; the answer runs inside the dialog's own event loop. The progress tests instead
 * call reportProgress as a long run would and look for a visible progress dialog between the
 * calls. The translation of file filters and the screen and locale figures are checked directly,
 * without a dialog.
 */
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "QtApplicationScope.h"
#include "gui/FileDialogFilter.h"
#include "gui/QtPlatform.h"

namespace haldrim::test {
namespace {

// Each test has a QtPlatform of its own, so no progress or run name is carried over from another
// test. The application object lasts for the whole suite, and so does global Qt state such as the
// default locale, which a test has to put back itself.
class QtPlatformTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QtApplicationScope::enter(); }
    static void TearDownTestSuite() { QtApplicationScope::leave(); }

    // Runs `answer` on the modal dialog once it is open.
    template <typename Dialog>
    static void whenOpen(std::function<void(Dialog&)> answer) {
        // A timer of 0 ms fires on the next turn of an event loop, which is the one the dialog
        // starts. So whenOpen must come before the blocking call, and the answer has to close the
        // dialog or that call does not return. What the answer captures by reference stays valid
        // meanwhile, because the caller is waiting in the same function.
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
        });
    }

    static QProgressDialog* progressDialog() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // A dialog that exists but is hidden counts as no progress shown.
            if (auto* dialog = qobject_cast<QProgressDialog*>(widget);
                dialog != nullptr && dialog->isVisible()) {
                return dialog;
            }
        }
        return nullptr;
    }

    static std::vector<QAbstractButton*> buttonsFromTheLeft(const QMessageBox& box) {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* button : box.buttons()) {
            buttons.push_back(button);
        }
        std::sort(buttons.begin(), buttons.end(),
                  [&box](const QAbstractButton* left, const QAbstractButton* right) {
                      // The list from the box need not follow the layout, which differs between
                      // platforms, so the order is taken from the screen. Positions are mapped to
                      // the box because a button's own x() counts from its direct parent.
                      return left->mapTo(&box, QPoint()).x() < right->mapTo(&box, QPoint()).x();
                  });
        return buttons;
    }

    QtPlatform platform;
};

TEST(FileDialogFilterTest, ReadsAsDescriptionWithItsPatternsOnce) {
    // A filter is a chain of descriptions and patterns split by bars, and each pair becomes one Qt
    // filter. Patterns already repeated in brackets at the end of a description are written once,
    // while other brackets such as (old) stay. *.* turns into * and semicolons into spaces: "Old
    // and new|*.*;*.Army" gives "Old and new (* *.Army)".
    const struct {
        const char* filter;
        // The last rows hold the edge cases: a description without a pattern gets *, a pattern
        // without a description stands alone, a bar at the end adds no entry, and an empty filter
        // gives an empty list.
        QStringList expected;
    } cases[] = {
        {"Haldrim Army Files (*.Army)|*.Army", {"Haldrim Army Files (*.Army)"}},
        {"Haldrim Army Files (*.Army)|*.Army|All Files|*.*",
         {"Haldrim Army Files (*.Army)", "All Files (*)"}},
        {"Haldrim Army Files (*.Army)|*.Army|All Files (*.*)|*.*",
         {"Haldrim Army Files (*.Army)", "All Files (*)"}},
        {"Old and new|*.*;*.Army", {"Old and new (* *.Army)"}},
        {"Army files|*.Army", {"Army files (*.Army)"}},
        {"Texts|*.txt;*.doc", {"Texts (*.txt *.doc)"}},
        {"Texts (*.txt;*.doc)|*.txt;*.doc", {"Texts (*.txt *.doc)"}},
        {"Army files (old)|*.Army", {"Army files (old) (*.Army)"}},
        {"Lonely", {"Lonely (*)"}},
        {"|*.Army", {"*.Army"}},
        {"Army files|*.Army|", {"Army files (*.Army)"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(qtNameFilters(c.filter), c.expected) << c.filter;
    }
}

TEST_F(QtPlatformTest, MessageBoxShowsItsButtonsInOrderAndAnswersThePressedOne) {
    const struct {
        MessageButtons buttons;
        // Counted from 1, from the left, unlike the pressed button below.
        int defaultButton;
        QStringList texts;
        int pressed;  // 0-based, from the left
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::Ok, 1, {"OK"}, 0, MessageAnswer::Ok},
        {MessageButtons::YesNo, 1, {"&Yes", "&No"}, 1, MessageAnswer::No},
        {MessageButtons::YesNo, 2, {"&Yes", "&No"}, 0, MessageAnswer::Yes},
        {MessageButtons::AbortRetryIgnore, 3, {"&Abort", "&Retry", "&Ignore"}, 1, MessageAnswer::Retry},
        {MessageButtons::AbortRetryIgnore, 3, {"&Abort", "&Retry", "&Ignore"}, 2, MessageAnswer::Ignore},
        {MessageButtons::AbortRetryIgnore, 1, {"&Abort", "&Retry", "&Ignore"}, 0, MessageAnswer::Abort},
    };
    for (const auto& c : cases) {
        // Holding the case by reference is fine here, as the box is answered and closed before the
        // loop moves on.
        whenOpen<QMessageBox>([&c](QMessageBox& box) {
            const std::vector<QAbstractButton*> buttons = buttonsFromTheLeft(box);
            QStringList texts;
            for (const QAbstractButton* button : buttons) {
                texts.append(button->text());
            }
            EXPECT_EQ(texts, c.texts);
            // Default 3 of Abort, Retry and Ignore is index 2, so Ignore.
            EXPECT_EQ(box.defaultButton(), buttons.at(static_cast<std::size_t>(c.defaultButton - 1)));
            // Several cases press a button other than the default, such as Yes where No is the
            // default, so an answer taken from the default would fail.
            buttons.at(static_cast<std::size_t>(c.pressed))->click();
        });
        EXPECT_EQ(platform.messageBox({"text", "title", c.buttons, MessageIcon::None, c.defaultButton}),
                  c.answer);
    }
}

// Only a press of Abort may end the program: leaving the box any other way
// answers its safe button.
TEST_F(QtPlatformTest, EscapeAndTheCloseButtonAnswerTheSafeButton) {
    const struct {
        MessageButtons buttons;
        // Does not depend on the default button: with Yes as the default the safe answer is still
        // No, and with Abort as the default it is still Ignore. Left to itself, Qt would take the
        // box's only button with the reject role for Escape, which is Abort.
        int defaultButton;
        MessageAnswer safe;
    } cases[] = {
        {MessageButtons::Ok, 1, MessageAnswer::Ok},
        {MessageButtons::YesNo, 1, MessageAnswer::No},
        {MessageButtons::AbortRetryIgnore, 3, MessageAnswer::Ignore},
        {MessageButtons::AbortRetryIgnore, 1, MessageAnswer::Ignore},
    };
    for (const auto& c : cases) {
        whenOpen<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
        EXPECT_EQ(platform.messageBox({"text", "Error!", c.buttons, MessageIcon::Critical, c.defaultButton}),
                  c.safe);
        // close() returns false when the box refuses to close, which a QMessageBox does when it
        // has no button to answer for Escape.
        whenOpen<QMessageBox>([](QMessageBox& box) { EXPECT_TRUE(box.close()); });
        EXPECT_EQ(platform.messageBox({"text", "Error!", c.buttons, MessageIcon::Critical, c.defaultButton}),
                  c.safe);
    }
}

TEST_F(QtPlatformTest, MessageBoxShowsTextTitleAndIcon) {
    const struct {
        MessageIcon icon;
        QMessageBox::Icon expected;
    } cases[] = {
        {MessageIcon::None, QMessageBox::NoIcon},
        {MessageIcon::Exclamation, QMessageBox::Warning},
        {MessageIcon::Critical, QMessageBox::Critical},
    };
    for (const auto& c : cases) {
        whenOpen<QMessageBox>([&c](QMessageBox& box) {
            EXPECT_EQ(box.icon(), c.expected);
            EXPECT_EQ(box.windowTitle(), "Haldrim");
            EXPECT_EQ(box.text(), "Line one\n<b>Line</b> two\n");
            // With Qt's automatic format the tags in the text would be taken as markup and vanish
            // from the message.
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            box.buttons().constFirst()->click();
        });
        // The line ends go in as \r\n and are expected as \n, and the empty title is expected to
        // be replaced by the program's name.
        platform.messageBox({"Line one\r\n<b>Line</b> two\r\n", "", MessageButtons::Ok, c.icon, 1});
    }
}

TEST_F(QtPlatformTest, InputBoxGivesTheTextOrNothingWhenCancelled) {
    whenOpen<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Simulate N Battles");
        EXPECT_EQ(dialog.labelText(), "Enter the number of times to simulate a battle.");
        EXPECT_EQ(dialog.textValue(), "1000");
        // Differs from the offered 1000, so the result below can only come from what was entered.
        dialog.setTextValue("250");
        dialog.accept();
    });
    EXPECT_EQ(
        platform.inputBox({"Enter the number of times to simulate a battle.", "Simulate N Battles", "1000"}),
        "250");

    whenOpen<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    // A cancelled box gives no value at all, which a caller can tell from an empty text.
    EXPECT_EQ(platform.inputBox({"Prompt", "", "1000"}), std::nullopt);
}

TEST_F(QtPlatformTest, FileDialogsAskWithTitleFilterAndSuffix) {
    whenOpen<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Save Army");
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), QStringList{"Haldrim Army Files (*.Army)"});
        // The request below names the extension with its dot, the dialog's suffix goes without it.
        EXPECT_EQ(dialog.defaultSuffix(), "Army");
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        QMetaObject::invokeMethod(&dialog, "reject");
    });
    FileDialogRequest save{
        FileDialogKind::Save, "Save Army", "Haldrim Army Files (*.Army)|*.Army", ".Army", "Elves.Army", 0};
    EXPECT_EQ(platform.fileDialog(save), std::nullopt);

    QTemporaryDir folder;
    const QString army = folder.filePath("Elves.Army");
    // Creates an empty file, because a dialog for existing files does not accept a name that is
    // missing.
    QFile(army).open(QIODevice::WriteOnly);
    whenOpen<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        // accept() is protected in QFileDialog, so it is invoked by its name. Nothing is typed
        // first: the file comes from the name in the request.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    FileDialogRequest open{FileDialogKind::Open,
                           "Load Army",
                           "Haldrim Army Files (*.Army)|*.Army",
                           ".Army",
                           army.toStdString(),
                           0};
    EXPECT_EQ(platform.fileDialog(open), army.toStdString());
}

// As the common dialog's flag asks, a name in a folder that does not exist
// is refused with a message and asked for again.
TEST_F(QtPlatformTest, SaveDialogRefusesANameInAMissingFolder) {
    QTemporaryDir folder;
    const FileDialogRequest save{FileDialogKind::Save,
                                 "Save Haldrim Army File",
                                 "Haldrim Army Files (*.Army)|*.Army|All Files|*.*",
                                 ".Army",
                                 "",
                                 kFileDialogPathMustExist};
    bool refused = false;
    // The three answers are nested because the dialogs follow one another: the first name is
    // refused, the warning is dismissed, and the file dialog comes back for a second name. Each
    // answer is queued just before the step that opens its dialog, since a timer set earlier would
    // fire while the previous one is still in front.
    whenOpen<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setDirectory(folder.path());
        dialog.selectFile("nodir/x.Army");
        whenOpen<QMessageBox>([&](QMessageBox& box) {
            refused = true;
            EXPECT_EQ(box.windowTitle(), "Save Haldrim Army File");
            EXPECT_TRUE(box.text().startsWith(QDir::toNativeSeparators(folder.filePath("nodir"))));
            EXPECT_EQ(box.icon(), QMessageBox::Warning);
            whenOpen<QFileDialog>([](QFileDialog& again) {
                // A plain name is taken in the folder the dialog already shows, so the folder
                // chosen at first must survive the refusal.
                again.selectFile("x.Army");
                QMetaObject::invokeMethod(&again, "accept");
            });
            box.buttons().constFirst()->click();
        });
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    EXPECT_EQ(platform.fileDialog(save), folder.filePath("x.Army").toStdString());
    // Without this the test would also pass if the first name were dropped with no message.
    EXPECT_TRUE(refused);
}

TEST_F(QtPlatformTest, AllFilesListsNamesWithoutADot) {
    QTemporaryDir folder;
    for (const char* name : {"README", "Elves.Army", "notes.txt"}) {
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    }
    QStringList listed;
    whenOpen<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setDirectory(folder.path());
        // The last filter is All Files. As a wildcard *.* asks for a dot and would leave out
        // README, while * matches it.
        dialog.selectNameFilter(dialog.nameFilters().constLast());
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex root = model->index(folder.path());
        QDeadlineTimer deadline(5000);
        // The model reads the folder in the background and reports through events, so they are
        // processed until the three files have arrived, for five seconds at most.
        while (model->rowCount(root) < 3 && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QModelIndex file = model->index(row, 0, root);
            // The model can keep names that the filter leaves out as disabled rows, so only
            // enabled ones count as listed.
            if (model->flags(file) & Qt::ItemIsEnabled) {
                listed.append(file.data().toString());
            }
        }
        QMetaObject::invokeMethod(&dialog, "reject");
    });
    platform.fileDialog({FileDialogKind::Open, "Load Haldrim Army File",
                         "Haldrim Army Files (*.Army)|*.Army|All Files|*.*", ".Army", "", 0});
    listed.sort();
    // QString sorts by character code, which puts capitals before small letters: README comes
    // before notes.txt.
    EXPECT_EQ(listed, (QStringList{"Elves.Army", "README", "notes.txt"}));
}

TEST_F(QtPlatformTest, ScreenAndLocaleFigures) {
    // An inch has 1440 twips, so at 96 dots per inch a pixel is 1440 / 96 = 15 twips.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(platform.twipsPerPixelX(), 1440.0 / dpi);
    EXPECT_DOUBLE_EQ(platform.twipsPerPixelY(),
                     1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    EXPECT_EQ(platform.programFolder(), QCoreApplication::applicationDirPath().toStdString());

    // The default locale belongs to the whole process, so it is kept here and put back at the end.
    // The same platform object has to follow each change, so the separators must not be remembered
    // from an earlier call.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(platform.decimalSeparator(), ",");
    EXPECT_EQ(platform.thousandsSeparator(), ".");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(platform.decimalSeparator(), ".");
    EXPECT_EQ(platform.thousandsSeparator(), ",");
    QLocale::setDefault(before);
}

TEST_F(QtPlatformTest, ShortRunShowsNoProgress) {
    // Makes 21 reports, from 0 to the full count, all well within the half second before progress
    // is shown.
    for (std::int64_t done = 0; done <= 100000; done += 5000) {
        EXPECT_TRUE(platform.reportProgress(done, 100000));
        EXPECT_EQ(progressDialog(), nullptr);
    }
}

// Sleeps past the half second after which a run shows its progress.
TEST_F(QtPlatformTest, LongRunShowsProgressThatCanBeCancelled) {
    // A report of 0 starts the run and its clock. Sleeping shows nothing by itself; the dialog
    // appears with the next report after the delay.
    EXPECT_TRUE(platform.reportProgress(0, 1000));
    QThread::msleep(600);
    EXPECT_TRUE(platform.reportProgress(10, 1000));
    QProgressDialog* dialog = progressDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->value(), 10);

    dialog->cancel();
    // The cancel reaches the run as the result of its next report, and by then the dialog is gone.
    EXPECT_FALSE(platform.reportProgress(20, 1000));
    EXPECT_EQ(progressDialog(), nullptr);

    // Starting again from 0 forgets the cancel and restarts the delay, so the new run goes on and
    // shows no dialog yet.
    EXPECT_TRUE(platform.reportProgress(0, 1000));
    EXPECT_EQ(progressDialog(), nullptr);
}

TEST_F(QtPlatformTest, ANamedRunShowsItsNameAndTheNextRunIsASimulationAgain) {
    // The second pass sets no name, so its label shows that the name lasted for one run only.
    for (const bool named : {true, false}) {
        if (named) {
            platform.nameNextRun("Forecasting campaigns...");
        }
        EXPECT_TRUE(platform.reportProgress(0, 1000));
        QThread::msleep(600);
        EXPECT_TRUE(platform.reportProgress(10, 1000));
        QProgressDialog* dialog = progressDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), named ? "Forecasting campaigns..." : "Simulating battles...");
        // Reports the full count so that this run is over before the next pass starts at 0.
        EXPECT_TRUE(platform.reportProgress(1000, 1000));
    }
}

TEST_F(QtPlatformTest, ProgressEndsWhenTheRunReturnsToTheEventLoop) {
    EXPECT_TRUE(platform.reportProgress(0, 1000));
    QThread::msleep(600);
    EXPECT_TRUE(platform.reportProgress(10, 1000));
    ASSERT_NE(progressDialog(), nullptr);
    // Stands for the return to the event loop. The run stopped at 10 of 1000, so no final report
    // is there to close the dialog.
    QCoreApplication::processEvents();
    EXPECT_EQ(progressDialog(), nullptr);
}

TEST_F(QtPlatformTest, EndProgramLeavesAtOnceWithSuccess) {
    // In this style GoogleTest starts the test program anew for the child process instead of only
    // forking it, which matters when Qt has threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The check also fails if endProgram returns, as the child then does not exit by itself.
    EXPECT_EXIT(platform.endProgram(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace haldrim::test
