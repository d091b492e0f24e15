/*
 * Drives the army load and save commands on a complete form whose dialogs and message boxes are
 * answered by a fake platform. A test queues the answer a file dialog will give, clicks a button
 * or calls the command directly, and then looks at the recorded requests, the army records and the
 * files in a temporary folder. Answers have to be queued first, because the dialog opens and
 * closes inside the command. Where a command is refused or fails, several tests compare a snapshot
 * of records and shown texts taken before and after it.
 */
#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "FailurePrinter.h"
#include "FakePlatform.h"
#include "ProgramStart.h"
#include "TempFolder.h"
#include "form/MainForm.h"

#include "army/ArmyTab.h"
#include "army/ArmyTotal.h"
#include "core/Random.h"
#include "files/ArmyFileCodec.h"
#include "files/ArmyFileCommands.h"

namespace haldrim {
namespace {

namespace fs = std::filesystem;

// Pairs of label and pattern divided by bars: the first pair offers *.Army files, the second
// offers every file. The load and the save dialog are both held to this one string.
constexpr const char* kArmyFilter = "Haldrim Army Files (*.Army)|*.Army|All Files|*.*";

// Remembers, for each message, whether a file existed when it was shown.
class WatchingPlatform : public test::FakePlatform {
public:
    // Path looked up at each message. While it is empty, false is recorded without asking the file
    // system.
    std::string watched;
    // One entry per message box in the order shown, so index 0 belongs to the first message.
    std::vector<bool> existedAtMessage;

    MessageAnswer messageBox(const MessageRequest& request) override {
        // Looked up before the answer is given, so the entry tells how the disk stood while the
        // message was up and the command had not yet gone on.
        existedAtMessage.push_back(!watched.empty() && fs::exists(watched));
        return FakePlatform::messageBox(request);
    }
};

// A form wired and started as the program starts it, without a catalogue.
class ArmyFileCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both sets of handlers are attached before the start, so that events raised while the
        // form starts already find them.
        wireArmyTab(form);
        wireArmyFiles(form);
        test::startAsTheProgramDoes(form);
    }

    void load(std::optional<std::string> answer) {
        // The answer goes in before the click, since the command takes it before click() returns.
        // An answer of nullopt plays a cancelled dialog.
        platform.fileDialogAnswers.push_back(std::move(answer));
        form.cmdLoadArmy.click();
    }
    void save(std::optional<std::string> answer) {
        platform.fileDialogAnswers.push_back(std::move(answer));
        form.cmdSaveArmy.click();
    }

    void typeArmy(const std::string& name, int count) {
        // Goes through the text boxes instead of setting the records, so the wired form has to
        // carry the values over as it does for a user. Just the name and the first row are filled,
        // which makes count the army's total in an otherwise empty form.
        form.txtArmyName.setText(name);
        form.txtUnitType[0].setText("Archers");
        form.txtUnitNum[0].setText(std::to_string(count));
    }

    // Everything a command may not touch when it fails.
    struct Snapshot {
        ArmyRecord cur;
        ArmyRecord sideA;
        ArmyRecord sideB;
        std::string name;
        std::string total;
        // Compares member by member, so a member added to the snapshot joins the comparison
        // without further code.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        // The records are copied by value, so later changes to the form do not reach a snapshot
        // already taken. The values must stay in the order in which the members are declared.
        return {form.armies.CurArmy, form.armies.SideArmy[0], form.armies.SideArmy[1],
                form.txtArmyName.text(), form.txtTotalNo.text()};
    }

    // The one message shown: a notice of the program with an OK button.
    void expectOnlyNotice(const std::string& text, MessageIcon icon) const {
        // A failed ASSERT leaves this helper but not the test that called it. It is needed here so
        // that messages[0] is not read from an empty list.
        ASSERT_EQ(platform.messages.size(), 1U);
        const MessageRequest& notice = platform.messages[0];
        EXPECT_EQ(notice.text, text);
        EXPECT_EQ(notice.title, "Haldrim");
        EXPECT_EQ(notice.icon, icon);
        EXPECT_EQ(notice.buttons, MessageButtons::Ok);
    }

    std::string firstLine(std::size_t message) const {
        // at() throws when there is no such message. A text without a line break comes back whole,
        // because find() then gives npos.
        const std::string& text = platform.messages.at(message).text;
        return text.substr(0, text.find("\r\n"));
    }

    // The form is built from platform and random, so both must be declared above it: members are
    // constructed in this order and destroyed in reverse.
    WatchingPlatform platform;
    ScriptedRandom random;
    MainForm form{platform, random};
    test::TempFolder folder;
};

TEST_F(ArmyFileCommandsTest, CombatTabShowsOnlyTheWarning) {
    for (CommandButton* button : {&form.cmdLoadArmy, &form.cmdSaveArmy}) {
        // Cleared in each round, because expectOnlyNotice demands exactly one message and the
        // first button has already left its own.
        platform.messages.clear();
        form.TabStrip.select(kTabCombat);
        // Taken after the tab is selected, so that whatever the change of tab does to the form is
        // not blamed on the button.
        const Snapshot before = snapshot();
        button->click();
        expectOnlyNotice("Please click on either the Side A or Side B tab before using this menu.",
                         MessageIcon::Exclamation);
        EXPECT_TRUE(platform.fileDialogs.empty());
        EXPECT_TRUE(snapshot() == before);
    }
}

TEST_F(ArmyFileCommandsTest, CancellingEitherDialogShowsAndChangesNothing) {
    typeArmy("Orcs", 10);
    const Snapshot before = snapshot();
    load(std::nullopt);
    save(std::nullopt);
    // Two recorded dialogs show that both commands got as far as asking. Without this check,
    // buttons that did nothing would pass as well.
    EXPECT_EQ(platform.fileDialogs.size(), 2U);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(snapshot() == before);
    EXPECT_EQ(folder.entryCount(), 0U);
}

TEST_F(ArmyFileCommandsTest, DialogsAreSetUpForArmyFiles) {
    // Load goes first because a save leaves its proposed name behind for the next load dialog, and
    // the open request is expected to start with an empty name.
    load(std::nullopt);
    save(std::nullopt);
    ASSERT_EQ(platform.fileDialogs.size(), 2U);
    const FileDialogRequest& open = platform.fileDialogs[0];
    EXPECT_EQ(open.kind, FileDialogKind::Open);
    EXPECT_EQ(open.title, "Load Haldrim Army File");
    EXPECT_EQ(open.filter, kArmyFilter);
    EXPECT_EQ(open.defaultExtension, ".Army");
    EXPECT_EQ(open.flags, 6148U);
    EXPECT_EQ(open.initialName, "");
    EXPECT_EQ(open.category, FileCategory::ArmyFile);
    const FileDialogRequest& saveAs = platform.fileDialogs[1];
    EXPECT_EQ(saveAs.kind, FileDialogKind::Save);
    EXPECT_EQ(saveAs.category, FileCategory::ArmyFile);
    EXPECT_EQ(saveAs.title, "Save Haldrim Army File");
    EXPECT_EQ(saveAs.filter, kArmyFilter);
    EXPECT_EQ(saveAs.defaultExtension, ".Army");
    EXPECT_EQ(saveAs.flags, 2054U);
}

TEST_F(ArmyFileCommandsTest, DialogRemembersTheLastNameProposedOrChosen) {
    // The dialogs are numbered 0 to 3. The cancelled save proposes "Orcs.Army" and the cancelled
    // load opens with it; the next load picks a path where no file exists, and the last one still
    // opens with that path. A name is therefore kept even if the dialog is cancelled or the load
    // fails.
    typeArmy("Orcs", 10);
    save(std::nullopt);
    load(std::nullopt);
    const std::string chosen = folder.file("Somewhere else.Army");
    load(chosen);
    load(std::nullopt);
    ASSERT_EQ(platform.fileDialogs.size(), 4U);
    EXPECT_EQ(platform.fileDialogs[1].initialName, "Orcs.Army");
    EXPECT_EQ(platform.fileDialogs[3].initialName, chosen);
    EXPECT_EQ(form.CommonDialogFileName, chosen);
}

// An army name as typed and the file name the save dialog must open with.
struct ProposedNameCase {
    const char* armyName;
    const char* proposed;
};

// Takes over the whole form fixture, so each name is tried on a freshly started form.
class ProposedNameTest : public ArmyFileCommandsTest,
                         public ::testing::WithParamInterface<ProposedNameCase> {};

TEST_P(ProposedNameTest, ReplacesTheTenCharactersOnly) {
    form.txtArmyName.setText(GetParam().armyName);
    // Cancelling is enough, because the proposed name is already part of the request.
    save(std::nullopt);
    ASSERT_EQ(platform.fileDialogs.size(), 1U);
    EXPECT_EQ(platform.fileDialogs[0].initialName, GetParam().proposed);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProposedNameTest,
    ::testing::Values(ProposedNameCase{"Orcs: North/South.1", "Orcs_ North_South_1.Army"},
                      ProposedNameCase{"", ".Army"}, ProposedNameCase{"\\/:*?\"<>|.", "__________.Army"},
                      ProposedNameCase{"  Élan – vital  ", "  Élan – vital  .Army"}));

TEST_F(ArmyFileCommandsTest, SavedArmyLoadsBackIntoTheOtherSide) {
    typeArmy("Orcs: North", 120);
    const std::string path = folder.file("Side A – Orcs.Army");
    save(path);
    EXPECT_TRUE(platform.messages.empty());
    // Comparing with the encoded record of side A shows two things at once: the typed text had
    // reached that record, and the file holds nothing besides it.
    EXPECT_EQ(test::readBytes(path), encodeArmy(form.armies.SideArmy[0]).bytes);

    // Side B is selected before loading, so the army must follow the selected tab and not the side
    // it was saved from.
    form.TabStrip.select(kTabSideB);
    load(path);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(form.armies.SideArmy[1].ArmyName, "Orcs: North");
    EXPECT_EQ(form.armies.SideArmy[1].UnitNum[0], 120);
    EXPECT_EQ(form.txtArmyName.text(), "Orcs: North");
    EXPECT_EQ(form.txtUnitType[0].text(), "Archers");
    EXPECT_EQ(form.txtTotalNo.text(), "120");
    // After a load the working copy and the record of the selected side have to agree.
    EXPECT_EQ(form.armies.CurArmy, form.armies.SideArmy[1]);
}

TEST_F(ArmyFileCommandsTest, OnlyFilesLoadedOrSavedAreToldAndSaveSaysWhetherItWrote) {
    std::vector<std::string> loaded;
    std::vector<std::string> saved;
    form.onArmyLoaded.listen([&loaded](const std::string& path) { loaded.push_back(path); });
    form.onArmySaved.listen([&saved](const std::string& path) { saved.push_back(path); });
    // Calls the command itself, because a click on the button hands back no result to test.
    const auto saveTo = [this](std::optional<std::string> answer) {
        platform.fileDialogAnswers.push_back(std::move(answer));
        return cmdSaveArmy_Click(form);
    };
    typeArmy("Orcs", 10);
    const std::string path = folder.file("Orcs.Army");
    EXPECT_FALSE(saveTo(std::nullopt));
    EXPECT_FALSE(saveTo(folder.file("no folder/Orcs.Army")));
    form.TabStrip.select(kTabCombat);
    // The combat tab is refused before a dialog opens, so no answer is queued for this call.
    EXPECT_FALSE(cmdSaveArmy_Click(form));
    // Without going back to a side tab, the next load would be refused for its tab and never look
    // for the missing file.
    form.TabStrip.select(kTabSideA);
    load(folder.file("Missing.Army"));
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(saved.empty());

    // From here the save tells its path once, the load tells it too, the short file tells nothing,
    // and loadArmyFrom tells the path again although no dialog took part. That makes two entries
    // in loaded and one in saved.
    EXPECT_TRUE(saveTo(path));
    load(path);
    test::writeBytes(folder.file("Short.Army"), "short");
    load(folder.file("Short.Army"));
    loadArmyFrom(form, path);
    EXPECT_EQ(loaded, (std::vector<std::string>{path, path}));
    EXPECT_EQ(saved, (std::vector<std::string>{path}));
}

// Whatever stops a load or a save is its failure, as the user was told it;
// a cancelled dialog tells nothing.
TEST_F(ArmyFileCommandsTest, LoadAndSaveFailWithWhatTheUserWasTold) {
    typeArmy("Orcs", 10);
    test::writeBytes(folder.file("Short.Army"), "short");
    const std::string gone = folder.file("gone.Army");
    const std::string noFolder = folder.file("no folder/Orcs.Army");
    // The cases share one form and run in this order, each returning the result of a single
    // command.
    const struct {
        const char* name;
        std::function<Result<>()> act;
        // A refusal shown as a plain notice carries number 0 here, while a failure shown in the
        // error report keeps its number, such as 1001 or ENOENT.
        Failure failure;
    } cases[] = {
        {"load on the combat tab",
         [this] {
             form.TabStrip.select(kTabCombat);
             const Result<> loaded = cmdLoadArmy_Click(form);
             // The result is held while side A is selected again, since the cases that follow need
             // a side tab.
             form.TabStrip.select(kTabSideA);
             return loaded;
         },
         {0, "Please click on either the Side A or Side B tab before using this menu."}},
        {"load cancelled",
         [this] {
             platform.fileDialogAnswers.push_back(std::nullopt);
             return cmdLoadArmy_Click(form);
         },
         Failure::cancelled()},
        {"load of a missing file",
         [this, gone] {
             platform.fileDialogAnswers.push_back(gone);
             return cmdLoadArmy_Click(form);
         },
         {0, "File not found."}},
        {"load from a missing path",
         [this, gone] { return loadArmyFrom(form, gone); },
         {0, "File not found: " + gone}},
        {"load of a short file",
         [this] {
             platform.fileDialogAnswers.push_back(folder.file("Short.Army"));
             // Ignore lets the command return its failure; Abort would end the program from inside
             // the report.
             platform.messageAnswers.push_back(MessageAnswer::Ignore);
             return cmdLoadArmy_Click(form);
         },
         {1001, "This is not a complete army file (offset 0)"}},
        {"save cancelled",
         [this] {
             platform.fileDialogAnswers.push_back(std::nullopt);
             return cmdSaveArmy_Click(form);
         },
         Failure::cancelled()},
        {"save into a missing folder",
         [this, noFolder] {
             platform.fileDialogAnswers.push_back(noFolder);
             platform.messageAnswers.push_back(MessageAnswer::Ignore);
             return cmdSaveArmy_Click(form);
         },
         systemFailure(ENOENT, noFolder)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<> result = c.act();
        // Stops here on an unexpected success, so that failure() is not asked of a result that has
        // none.
        ASSERT_FALSE(result);
        EXPECT_EQ(result.failure(), c.failure);
    }
}

TEST_F(ArmyFileCommandsTest, LoadKeepsHiddenRowsAndRecountsTotals) {
    ArmyRecord army;
    army.ArmyName = "Kobolds";
    army.UnitNum[0] = 30;
    army.UnitNum[1] = 12;
    army.TotalNo = 999;  // stale in the file; recounted on load
    army.UnitType[20] = "never shown";
    army.Reserved1[0] = 0x42;
    const std::string path = folder.file("kobolds.Army");
    test::writeBytes(path, encodeArmy(army).bytes);
    load(path);
    const ArmyRecord& loaded = form.armies.SideArmy[0];
    // The rows give 30 + 12 = 42, which has to replace the 999 stored in the file.
    EXPECT_EQ(loaded.TotalNo, 42);
    EXPECT_EQ(form.txtTotalNo.text(), "42");
    // Row 20 is not on the form, so a load that rebuilt the record from the text boxes would lose
    // it.
    EXPECT_EQ(loaded.UnitType[20], "never shown");
    EXPECT_EQ(loaded.Reserved1[0], 0x42);
}

TEST_F(ArmyFileCommandsTest, MissingFileSaysSoAndChangesNothing) {
    typeArmy("Orcs", 10);
    const Snapshot before = snapshot();
    load(folder.file("gone.Army"));
    expectOnlyNotice("File not found.", MessageIcon::None);
    EXPECT_TRUE(snapshot() == before);
    // Looking for a missing file must not create it.
    EXPECT_EQ(folder.entryCount(), 0U);
}

// Loaded from a path no dialog showed, the message names the file.
TEST_F(ArmyFileCommandsTest, MissingFileFromAPathSaysWhichAndChangesNothing) {
    typeArmy("Orcs", 10);
    const Snapshot before = snapshot();
    const std::string gone = folder.file("gone.Army");
    EXPECT_FALSE(loadArmyFrom(form, gone));
    expectOnlyNotice("File not found: " + gone, MessageIcon::None);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(ArmyFileCommandsTest, IncompleteFileIsReportedOnceAndChangesNothing) {
    typeArmy("Orcs", 10);
    const Snapshot before = snapshot();
    const std::string path = folder.file("short.Army");
    // Cut to 1853 bytes, the file breaks off inside the value that begins at offset 1852. The
    // error names where that value begins, not where the file ends.
    test::writeBytes(path, encodeArmy(ArmyRecord{}).bytes.substr(0, 1853));
    load(path);
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(firstLine(0), "Error 1001: 'This is not a complete army file (offset 1852)'.");
    EXPECT_NE(platform.messages[0].text.find("Raised while Loading an army\r\n"), std::string::npos);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(ArmyFileCommandsTest, AbortDuringLoadEndsBeforeAnythingChanges) {
    typeArmy("Orcs", 10);
    const Snapshot before = snapshot();
    const std::string path = folder.file("empty.Army");
    // An empty file cannot hold a record, so this load is bound to reach the error report and its
    // Abort button.
    test::writeBytes(path, "");
    platform.messageAnswers.push_back(MessageAnswer::Abort);
    platform.fileDialogAnswers.push_back(path);
    // The exception stands for the end of the program and lets the test go on to look at the form
    // as it was at that moment.
    EXPECT_THROW(form.cmdLoadArmy.click(), test::ProgramEnded);
    EXPECT_EQ(platform.messages.size(), 1U);
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(ArmyFileCommandsTest, LostCharactersAreToldOnceBeforeWriting) {
    // The escapes are the UTF-8 bytes of U+2620 here and of U+65E5 in the second row. UnitType[1]
    // appears in the notice as "Unit type 2", because rows are counted from one for the user.
    typeArmy("Orcs \xE2\x98\xA0", 10);
    form.txtUnitType[1].setText("\xE6\x97\xA5");
    const std::string path = folder.file("skull.Army");
    platform.watched = path;
    save(path);
    expectOnlyNotice(
        "Some characters cannot be stored in an army file and will be saved as \"?\" in: Army name, Unit "
        "type 2.",
        MessageIcon::Exclamation);
    // No file may exist yet while the warning is up, which proves that it comes before the first
    // write.
    EXPECT_FALSE(platform.existedAtMessage[0]);
    // The name is preceded by its length in two bytes, low byte first: "Orcs ?" has 6 bytes, hence
    // 06 00. The three bytes of the skull have become one "?". The explicit length 8 is needed
    // because the zero byte would otherwise end the literal.
    EXPECT_EQ(test::readBytes(path).substr(0, 8), std::string("\x06\x00Orcs ?", 8));
}

TEST_F(ArmyFileCommandsTest, TooLongTextFailsWithoutWriting) {
    // The skull alone would bring up the warning about lost characters. Just one message is
    // expected, the length error, so the length must be refused before that warning is shown.
    typeArmy("Orcs \xE2\x98\xA0", 10);
    form.txtUnitType[3].setText(std::string(kMaxTextBytes + 1, 'x'));
    const std::string path = folder.file("long.Army");
    save(path);
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(firstLine(0),
              "Error 1002: 'Unit type 4 is longer than the 32767 bytes an army file can store'.");
    EXPECT_NE(platform.messages[0].text.find("Raised while Saving an army\r\n"), std::string::npos);
    EXPECT_EQ(folder.entryCount(), 0U);
}

TEST_F(ArmyFileCommandsTest, FailedSaveOverAReadOnlyFileKeepsIt) {
    // Root passes over permission bits, so the save would succeed and the test would prove
    // nothing.
    if (test::runningAsRoot()) {
        GTEST_SKIP() << "root may write a read-only file";
    }
    const std::string path = folder.file("locked.Army");
    test::writeBytes(path, "old bytes");
    fs::permissions(path, fs::perms::owner_read);
    typeArmy("Orcs", 10);
    save(path);
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(firstLine(0), "Error 13: 'Permission denied'.");
    // The old content must survive whole, so the refusal has to come before the file is emptied.
    EXPECT_EQ(test::readBytes(path), "old bytes");
    EXPECT_EQ(form.armies.SideArmy[0], form.armies.CurArmy);
}

}  // namespace
}  // namespace haldrim
