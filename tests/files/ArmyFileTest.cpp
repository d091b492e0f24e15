/*
 * Checks reading and writing of army files against real files, links, folders and pipes in a
 * temporary folder. Saving encodes a record and hands the outcome to WriteArmyFile, while
 * ReadArmyFile fills the form's CurArmy and returns whether it could. Failures come out as error
 * reports on the fake platform, where the tests read their first line. Besides the error itself,
 * the tests check what must stay untouched: CurArmy after a failed load, and the old file and its
 * folder after a failed save.
 */
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include "FakePlatform.h"
#include "TempFolder.h"
#include "form/MainForm.h"

#include "core/Random.h"
#include "files/ArmyFile.h"

namespace haldrim {
namespace {

namespace fs = std::filesystem;

// Sets text, counts and reserved bytes, including rows the tab does not show, so that a round trip
// losing one of these kinds of value fails the comparison. The negative count also checks that the
// sign survives.
ArmyRecord sampleArmy() {
    ArmyRecord army;
    army.ArmyName = "Orcs of the Nørth";
    army.UnitType[0] = "Archers";
    army.UnitNum[0] = 120;
    army.UnitType[9] = "A row the tab never shows";
    army.UnitNum[30] = -7;
    army.Reserved1[5] = 0x5A;
    army.Reserved11[15] = 0xFF;
    army.AvgLevel = 2.5F;
    return army;
}

class ArmyFileTest : public ::testing::Test {
protected:
    // The first line of the one error report shown.
    std::string reportedError() const {
        // ASSERT macros need a function that returns nothing, so a wrong number of messages is
        // turned into a text instead. It matches no expected error and shows the count in the
        // test's output.
        if (platform.messages.size() != 1) {
            return "messages shown: " + std::to_string(platform.messages.size());
        }
        return firstLine(0);
    }

    std::string firstLine(std::size_t message) const {
        const std::string& text = platform.messages.at(message).text;
        // The context and the advice follow after the first line break and are cut off here.
        return text.substr(0, text.find("\r\n"));
    }

    void save(const std::string& path, const ArmyRecord& army) {
        // The outcome of the encoding is passed on unchecked: for a text that is too long, it is
        // WriteArmyFile that reports the failure and writes nothing.
        WriteArmyFile(form, path, encodeArmy(army));
    }

    test::FakePlatform platform;
    ScriptedRandom random;
    MainForm form{platform, random};
    test::TempFolder folder;
};

TEST_F(ArmyFileTest, SavedArmyLoadsBackThroughAPathWithBlanksAndAccents) {
    fs::create_directories(folder.path() / "Armées du Nord");
    const std::string path = folder.file("Armées du Nord/Side A – Orcs.Army");
    const ArmyRecord army = sampleArmy();
    save(path, army);
    EXPECT_EQ(test::readBytes(path), encodeArmy(army).bytes);
    // A single entry means that no helper file was left beside the army.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path() / "Armées du Nord"), {}), 1);

    // A name from before, which the load has to replace.
    form.armies.CurArmy.ArmyName = "something else";
    EXPECT_TRUE(ReadArmyFile(form, path));
    EXPECT_EQ(form.armies.CurArmy, army);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ArmyFileTest, SavingOverALongerFileLeavesExactlyTheRecord) {
    const std::string path = folder.file("old.Army");
    // 5000 bytes are more than the sample army needs, so a save that failed to shorten the file
    // would leave some of the old bytes behind the record.
    test::writeBytes(path, std::string(5000, 'x'));
    save(path, sampleArmy());
    EXPECT_EQ(test::readBytes(path), encodeArmy(sampleArmy()).bytes);
    EXPECT_EQ(folder.entryCount(), 1U);
}

TEST_F(ArmyFileTest, SavingKeepsTheOldFilesPermissionsAndLinks) {
    const std::string real = folder.file("real.Army");
    const std::string link = folder.file("link.Army");
    test::writeBytes(real, "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, link);
    // The save goes through the link. Renaming a new file over the link's own name would turn it
    // into a plain file and leave real.Army with its old bytes, which the checks below rule out.
    save(link, sampleArmy());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::readBytes(real), encodeArmy(sampleArmy()).bytes);
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folder.entryCount(), 2U);
}

TEST_F(ArmyFileTest, ReadOnlyTargetFailsAndKeepsItsBytes) {
    if (test::runningAsRoot()) {
        GTEST_SKIP() << "root may write a read-only file";
    }
    const std::string path = folder.file("locked.Army");
    test::writeBytes(path, "the old army, longer than nothing");
    // The folder stays writable, so a rename over the file would still be possible. The save must
    // respect the file's own permission and fail.
    fs::permissions(path, fs::perms::owner_read);
    save(path, sampleArmy());
    EXPECT_EQ(reportedError(), "Error 13: 'Permission denied'.");
    EXPECT_NE(platform.messages[0].text.find("Raised while Saving an army\r\n"), std::string::npos);
    EXPECT_EQ(test::readBytes(path), "the old army, longer than nothing");
    EXPECT_EQ(folder.entryCount(), 1U);
}

TEST_F(ArmyFileTest, ReadOnlyFolderFailsAndCreatesNothing) {
    if (test::runningAsRoot()) {
        GTEST_SKIP() << "root may write into a read-only folder";
    }
    // Names in the folder can still be looked up, but no entry can be added.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    save(folder.file("new.Army"), sampleArmy());
    // Write permission comes back before the checks, because removing a file that was created by
    // mistake would need it.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(reportedError(), "Error 13: 'Permission denied'.");
    EXPECT_EQ(folder.entryCount(), 0U);
}

TEST_F(ArmyFileTest, TooLongTextWritesNothing) {
    const std::string path = folder.file("old.Army");
    test::writeBytes(path, "old");
    ArmyRecord army;
    // One byte over the limit. Index 4 is reported as "Unit type 5", counted from one.
    army.UnitType[4] = std::string(kMaxTextBytes + 1, 'b');
    save(path, army);
    // The same army goes to an existing and to a new name: the first file must keep its bytes and
    // the second must not appear.
    save(folder.file("new.Army"), army);
    ASSERT_EQ(platform.messages.size(), 2U);
    EXPECT_EQ(firstLine(0),
              "Error 1002: 'Unit type 5 is longer than the 32767 bytes an army file can store'.");
    EXPECT_EQ(test::readBytes(path), "old");
    EXPECT_EQ(folder.entryCount(), 1U);
}

TEST_F(ArmyFileTest, LongestArmyLoadsWholeFromAnEvenLongerFile) {
    ArmyRecord army;
    army.ArmyName = std::string(kMaxTextBytes, 'n');
    for (std::string& type : army.UnitType) {
        type = std::string(kMaxTextBytes, 'u');
    }
    army.Reserved15 = std::string(kMaxTextBytes, 'r');
    // The memory limit covers the bound as well as the elements, so the size of one ArrayBound
    // comes off before dividing. The quotient is the largest count that still fits.
    army.Reserved4.bounds = {
        {static_cast<std::int32_t>((kMostListMemory - sizeof(ArrayBound)) / sizeof(RawNumber)), 0}};
    // The list has to hold exactly as many elements as its bound announces.
    army.Reserved4.elements.assign(static_cast<std::size_t>(army.Reserved4.bounds[0].count),
                                   RawNumber{1, 2, 3, 4});
    const std::string path = folder.file("long.Army");
    // The added bytes alone are as long as the longest army file, so the reader must take the
    // record from the front and disregard the rest, not refuse the file for its size.
    test::writeBytes(path, encodeArmy(army).bytes + std::string(kLongestArmyFile, 'x'));
    EXPECT_TRUE(ReadArmyFile(form, path));
    EXPECT_EQ(form.armies.CurArmy, army);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ArmyFileTest, SavingOntoAFolderFails) {
    fs::create_directory(folder.path() / "Side A.Army");
    save(folder.file("Side A.Army"), sampleArmy());
    // Linux numbers EISDIR 21.
    EXPECT_EQ(reportedError(), "Error 21: 'Is a directory'.");
    EXPECT_TRUE(fs::is_directory(folder.path() / "Side A.Army"));
}

TEST_F(ArmyFileTest, SavingOntoAPipeOrNoPathFails) {
    const std::string pipe = folder.file("pipe.Army");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Nobody reads from this pipe, and a plain open for writing would wait for a reader. The save
    // has to come back with EINVAL, number 22, and leave the pipe in place.
    save(pipe, sampleArmy());
    save("", sampleArmy());
    ASSERT_EQ(platform.messages.size(), 2U);
    EXPECT_EQ(firstLine(0), "Error 22: 'Invalid argument'.");
    EXPECT_EQ(firstLine(1), "Error 2: 'No such file or directory'.");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(folder.entryCount(), 1U);
}

TEST_F(ArmyFileTest, PipeWithoutWriterReadsAsEmptyInsteadOfWaiting) {
    const std::string pipe = folder.file("pipe.Army");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A plain open for reading would wait here for a writer. The load must return at once and find
    // no bytes, which gives the same error as an empty file.
    EXPECT_FALSE(ReadArmyFile(form, pipe));
    EXPECT_EQ(reportedError(), "Error 1001: 'This is not a complete army file (offset 0)'.");
}

TEST_F(ArmyFileTest, ReadOnlyFileCanBeLoaded) {
    const std::string path = folder.file("locked.Army");
    test::writeBytes(path, encodeArmy(sampleArmy()).bytes);
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_TRUE(ReadArmyFile(form, path));
    EXPECT_EQ(form.armies.CurArmy, sampleArmy());
}

// A file that holds no army leaves CurArmy exactly as it was.
struct BadFileCase {
    // Also used as the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // Called inside the test, because the temporary folder does not exist yet when the cases are
    // listed.
    std::function<std::string(const test::TempFolder&)> make;  // gives the path
    std::string error;
};

class BadFileTest : public ArmyFileTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadFileTest, ReportsAndLeavesTheArmyAlone) {
    const std::string path = GetParam().make(folder);
    // A filled army is put in place first, so that a load which cleared or half filled it would be
    // noticed.
    form.armies.CurArmy = sampleArmy();
    EXPECT_FALSE(ReadArmyFile(form, path));
    EXPECT_EQ(form.armies.CurArmy, sampleArmy());
    EXPECT_EQ(reportedError(), GetParam().error);
    EXPECT_NE(platform.messages[0].text.find("Raised while Loading an army\r\n"), std::string::npos);
}

std::string fileOf(const test::TempFolder& folder, std::string bytes) {
    // One fixed name is enough, as each test has a folder of its own.
    const std::string path = folder.file("bad.Army");
    test::writeBytes(path, bytes);
    return path;
}

// Reserved lists of one army that ask for more than their memory, in a file
// that holds every element.
std::string oversizedListsOf(const test::TempFolder& folder) {
    ArmyRecord army;
    // Unlike in the longest army that loads, no room is set aside for the bound, so elements and
    // bound together pass the limit.
    army.Reserved5.bounds = {{static_cast<std::int32_t>(kMostListMemory / sizeof(RawNumber)), 0}};
    // The elements are really present, so the error cannot come from a file that ends too early.
    army.Reserved5.elements.resize(kMostListMemory / sizeof(RawNumber));
    return fileOf(folder, encodeArmy(army).bytes);
}

// No bytes and one byte both fail at offset 0, since the length of the first text already takes
// two bytes. In 1853 zero bytes the texts read as empty, up to the value at offset 1852, which
// finds just one byte left.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        BadFileCase{"Empty", [](const test::TempFolder& f) { return fileOf(f, ""); },
                    "Error 1001: 'This is not a complete army file (offset 0)'."},
        BadFileCase{"OneByte", [](const test::TempFolder& f) { return fileOf(f, "x"); },
                    "Error 1001: 'This is not a complete army file (offset 0)'."},
        BadFileCase{"OneShort", [](const test::TempFolder& f) { return fileOf(f, std::string(1853, '\0')); },
                    "Error 1001: 'This is not a complete army file (offset 1852)'."},
        BadFileCase{
            "ListsBeyondTheirMemory", oversizedListsOf,
            "Error 1003: 'The reserved lists of this army file would take more than the 1 MB of memory "
            "one army may use (offset 1794)'."},
        BadFileCase{"Folder",
                    [](const test::TempFolder& f) {
                        // The folder bears the usual ending, so it is its kind and not its name
                        // that makes the load fail.
                        fs::create_directory(f.path() / "folder.Army");
                        return f.file("folder.Army");
                    },
                    "Error 21: 'Is a directory'."},
        BadFileCase{"Missing", [](const test::TempFolder& f) { return f.file("missing.Army"); },
                    "Error 2: 'No such file or directory'."}),
    [](const ::testing::TestParamInfo<BadFileCase>& param) { return std::string(param.param.name); });

TEST_F(ArmyFileTest, MissingFileIsNeverCreated) {
    ReadArmyFile(form, folder.file("missing.Army"));
    EXPECT_EQ(folder.entryCount(), 0U);
}

TEST_F(ArmyFileTest, UnreadableFileReportsPermissionDenied) {
    if (test::runningAsRoot()) {
        GTEST_SKIP() << "root may read any file";
    }
    const std::string path = folder.file("secret.Army");
    test::writeBytes(path, encodeArmy(sampleArmy()).bytes);
    // The owner may write but not read, the reverse of a locked file.
    fs::permissions(path, fs::perms::owner_write);
    EXPECT_FALSE(ReadArmyFile(form, path));
    EXPECT_EQ(reportedError(), "Error 13: 'Permission denied'.");
}

std::size_t openFiles() {
    // On Linux this folder has one entry per open descriptor. The listing itself holds one too,
    // but it is counted in each call and so cancels out when two counts are compared.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

TEST_F(ArmyFileTest, AbortAfterAFailedReadLeavesNothingOpen) {
    // 100 bytes are too few for a record, so the load fails after the file has been opened.
    const std::string path = fileOf(folder, std::string(100, '\0'));
    const std::size_t before = openFiles();
    form.armies.CurArmy = sampleArmy();
    platform.messageAnswers.push_back(MessageAnswer::Abort);
    // Abort leaves ReadArmyFile by an exception, so the file must be closed before the report or
    // by the unwinding.
    EXPECT_THROW(ReadArmyFile(form, path), test::ProgramEnded);
    EXPECT_EQ(openFiles(), before);
    EXPECT_EQ(form.armies.CurArmy, sampleArmy());
}

}  // namespace
}  // namespace haldrim
