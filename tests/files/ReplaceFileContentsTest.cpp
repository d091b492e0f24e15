/*
 * Checks how replaceFileContents swaps a file's content, by what is left on disk afterwards: the
 * bytes, the names in the folder, and the inode, owner and mode. The usual path writes a private
 * temporary file beside the old one and renames it over; where a rename would break a link or is
 * not permitted, the old file is written in place. Failures come from a scripted disk or from a
 * signal raised in the callback that runs before the rename. Saves that must die run in a child
 * process, and the parent then inspects the folder they shared.
 */
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "SaveFaults.h"
#include "TempFolder.h"

#include "core/TerminationCleanup.h"
#include "files/FileContents.h"

namespace haldrim {
namespace {

namespace fs = std::filesystem;

// Serves as both user and group id in the tests that need root; those tests rely on it differing
// from root's 0.
constexpr uid_t kNobody = 65534;
// How a temporary name for Orcs.Army begins. Two numbers joined by a dash follow, as in 1-1.
constexpr const char* kTempOfOrcs = ".Orcs.Army.haldrim-save-";

// A failed stat is recorded as a test failure but does not stop the test: the caller then gets an
// all-zero status.
struct stat statusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

// Directory order is unspecified, so the names are sorted. A dot sorts before letters, which is
// why the tests find the temporary file at index 0 and the army after it.
std::vector<std::string> namesIn(const test::TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The state folder is a separate folder, so old contents kept there by in-place writes do not show
// up in the entry counts of the army's folder. The path is built from the folder, which must
// therefore be declared before it.
class ReplaceFileContentsTest : public testing::Test {
protected:
    test::StateFolder state;
    test::TempFolder folder;
    const std::string orcs = folder.file("Orcs.Army");
};

// A rename would give only one name the new content and leave the other on the old inode. The old
// text is the longer one, so bytes left over from a missing truncation would show up in the
// comparison.
TEST_F(ReplaceFileContentsTest, HardLinkedFileIsWrittenInPlaceForEveryName) {
    const std::string other = folder.file("Orcs again.Army");
    test::writeBytes(orcs, "an old army, longer than the new one");
    fs::create_hard_link(orcs, other);
    const ino_t identity = statusOf(orcs).st_ino;
    ASSERT_EQ(test::errorOf(replaceFileContents(orcs, "new army")), 0);
    EXPECT_EQ(test::readBytes(other), "new army");
    EXPECT_EQ(statusOf(orcs).st_ino, identity);
    EXPECT_EQ(statusOf(orcs).st_nlink, 2U);
    EXPECT_EQ(folder.entryCount(), 2U);
}

// The name is 245 + 5 = 250 bytes. The usual prefix adds a dot and 14 more bytes, which makes 265
// before any numbers, over the common limit of 255, so the army's name is left out of the
// temporary one.
TEST_F(ReplaceFileContentsTest, NameWithNoRoomForItsTemporaryFileIsReplacedThroughAShortOne) {
    const std::string path = folder.file(std::string(245, 'n') + ".Army");
    test::writeBytes(path, "a longer first army");
    std::vector<std::string> during;
    // The callback runs while the temporary file still stands beside the army, the only moment its
    // name can be seen.
    ASSERT_EQ(test::errorOf(replaceFileContents(path, "second", [&] { during = namesIn(folder); })), 0);
    ASSERT_EQ(during.size(), 2U);
    EXPECT_EQ(during[0].rfind(".haldrim-save-" + std::to_string(::getpid()) + "-", 0), 0U) << during[0];
    EXPECT_EQ(test::readBytes(path), "second");
    EXPECT_EQ(folder.entryCount(), 1U);
}

// A short name does not tell which army it was for, so a save of Orcs.Army clears it as well.
TEST_F(ReplaceFileContentsTest, ShortLeftoversOfAnyArmyInTheFolderAreRemoved) {
    test::writeBytes(orcs, "old");
    test::writeBytes(folder.file(".haldrim-save-4194999-3"), "left over");
    ASSERT_EQ(test::errorOf(replaceFileContents(orcs, "new")), 0);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Orcs.Army"});
}

// Every write of the new content, to a new file or over an old one of any
// mode, finds the temporary file private; it takes its mode when complete.
TEST_F(ReplaceFileContentsTest, TemporaryFileIsUnreadableToOthersUntilComplete) {
    // The umask decides the mode of a file with no predecessor: 0666 without the 022 bits is 0644.
    // It belongs to the whole process, so the old value is put back at the end.
    const mode_t umaskBefore = ::umask(022);
    const struct {
        // No value means that there is no old file to take the mode from.
        std::optional<fs::perms> old;
        mode_t expected;
    } cases[] = {
        {fs::perms::owner_read | fs::perms::owner_write, 0600},
        {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
         0644},
        {std::nullopt, 0644},
    };
    for (const auto& c : cases) {
        // The file from the previous case must go, or the case without an old file would inherit
        // its mode.
        fs::remove(orcs);
        if (c.old) {
            test::writeBytes(orcs, "a private army");
            fs::permissions(orcs, *c.old);
        }
        // A new disk for each case starts with an empty list of modes. It is declared before the
        // object that puts it to use, so it is destroyed after it.
        test::ScriptedDisk disk;
        const UsingSaveDisk using_(disk);
        ASSERT_EQ(test::errorOf(replaceFileContents(orcs, "new army")), 0);
        // One entry also shows that the content went out in a single write.
        EXPECT_EQ(disk.modesAtWrite, std::vector<mode_t>{0600});
        EXPECT_EQ(statusOf(orcs).st_mode & 07777, c.expected);
    }
    ::umask(umaskBefore);
}

// The disk writes 5 of the 10 bytes and then raises SIGKILL, which no handler can catch, so
// nothing tidies up. Even the half-written content must be unreadable to others.
TEST_F(ReplaceFileContentsTest, KilledWhileWritingLeavesAPrivateLeftoverAndTheOldArmy) {
    test::writeBytes(orcs, "old");
    fs::permissions(orcs, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EXIT(
        {
            test::ScriptedDisk disk;
            disk.cutWrite = 1;
            disk.killAtCut = true;
            const UsingSaveDisk using_(disk);
            replaceFileContents(orcs, "a new army");
        },
        testing::KilledBySignal(SIGKILL), "");
    const std::vector<std::string> left = namesIn(folder);
    ASSERT_EQ(left.size(), 2U);
    EXPECT_EQ(statusOf(folder.file(left[0])).st_mode & 07777, 0600U);
    EXPECT_EQ(test::readBytes(orcs), "old");
}

// Half of the content is written before ENOSPC comes back, so there is a partly filled temporary
// file to remove.
TEST_F(ReplaceFileContentsTest, FullDiskLeavesTheOldArmyAndNoTemporaryFile) {
    test::writeBytes(orcs, "old");
    test::ScriptedDisk disk;
    disk.cutWrite = 1;
    const UsingSaveDisk using_(disk);
    EXPECT_EQ(test::errorOf(replaceFileContents(orcs, "a new army")), ENOSPC);
    EXPECT_EQ(test::readBytes(orcs), "old");
    EXPECT_EQ(folder.entryCount(), 1U);
}

TEST_F(ReplaceFileContentsTest, WritableFileInAReadOnlyFolderIsWrittenInPlace) {
    if (test::runningAsRoot()) {
        GTEST_SKIP() << "root may write into a read-only folder";
    }
    test::writeBytes(orcs, "an old army, longer than the new one");
    // Without write permission on the folder no file can be created in it or renamed, though the
    // army itself stays writable.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const int error = test::errorOf(replaceFileContents(orcs, "new army"));
    // This comes before the checks because TempFolder gives permissions back only to the entries
    // inside it, and nothing can be deleted from a folder that is itself read-only.
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(test::readBytes(orcs), "new army");
    EXPECT_EQ(folder.entryCount(), 1U);
}

// In a sticky folder anyone with write access may create a file, but only the owner of a file or
// of the folder, or root, may rename over it. The temporary file can thus be made but not put in
// place.
TEST_F(ReplaceFileContentsTest, AnotherUsersFileInAStickyFolderIsWrittenInPlace) {
    if (!test::runningAsRoot()) {
        GTEST_SKIP() << "needs root to make another user's file and to become another user";
    }
    const fs::path shared = folder.path() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const std::string path = (shared / "Orcs.Army").string();
    test::writeBytes(path, "root's old army, longer than the new one");
    fs::permissions(path, fs::perms::all);
    const ino_t identity = statusOf(path).st_ino;
    // The child gives up root before it saves, so it needs a state folder that the other user can
    // write to.
    const fs::path nobodysState = folder.path() / "nobody's state";
    fs::create_directory(nobodysState);
    fs::permissions(nobodysState, fs::perms::all);
    // The group changes first, since after setuid the process may no longer change it. Exit code 2
    // means the switch of user failed and 1 that the save did.
    EXPECT_EXIT(
        {
            ::setenv("XDG_STATE_HOME", nobodysState.c_str(), 1);
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                ::_exit(2);
            }
            ::_exit(replaceFileContents(path, "nobody's army") ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(test::readBytes(path), "nobody's army");
    EXPECT_EQ(statusOf(path).st_ino, identity);
    EXPECT_EQ(statusOf(path).st_uid, 0U);
}

// The temporary file starts out as root's with mode 0600, so owner, group and the 0640 mode must
// be carried over from the old file.
TEST_F(ReplaceFileContentsTest, RenamedFileKeepsItsOwnerGroupAndPermissions) {
    if (!test::runningAsRoot()) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    test::writeBytes(orcs, "old");
    ASSERT_EQ(::chown(orcs.c_str(), kNobody, kNobody), 0);
    fs::permissions(orcs, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(test::errorOf(replaceFileContents(orcs, "new army")), 0);
    const struct stat status = statusOf(orcs);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
    EXPECT_EQ(status.st_mode & 07777, 0640U);
    EXPECT_EQ(test::readBytes(orcs), "new army");
}

TEST_F(ReplaceFileContentsTest, KilledSaveLeavesATemporaryFileThatTheNextSaveRemoves) {
    test::writeBytes(orcs, "old");
    // The callback kills the child when the new content is written but not yet renamed. A
    // process's file locks end with it, so the next save finds the leftover unheld.
    EXPECT_EXIT(replaceFileContents(orcs, "new", [] { std::raise(SIGKILL); }),
                testing::KilledBySignal(SIGKILL), "");
    const std::vector<std::string> left = namesIn(folder);
    ASSERT_EQ(left.size(), 2U);
    EXPECT_EQ(left[0].rfind(kTempOfOrcs, 0), 0U) << left[0];
    EXPECT_EQ(test::readBytes(orcs), "old");
    ASSERT_EQ(test::errorOf(replaceFileContents(orcs, "new")), 0);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Orcs.Army"});
    EXPECT_EQ(test::readBytes(orcs), "new");
}

// The parameter is the signal that ends the save.
class EndedSaveTest : public ReplaceFileContentsTest, public testing::WithParamInterface<int> {};

// The clean-up must not swallow the signal: the process still has to die from the one it was sent.
TEST_P(EndedSaveTest, RemovesItsTemporaryFileAndKeepsTheOldArmy) {
    test::writeBytes(orcs, "old");
    EXPECT_EXIT(
        {
            installTerminationCleanup();
            replaceFileContents(orcs, "new", [] { std::raise(GetParam()); });
        },
        testing::KilledBySignal(GetParam()), "");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"Orcs.Army"});
    EXPECT_EQ(test::readBytes(orcs), "old");
}

// Both can be caught, unlike SIGKILL, so the clean-up gets its chance to run.
INSTANTIATE_TEST_SUITE_P(Signals, EndedSaveTest, testing::Values(SIGTERM, SIGINT));

TEST_F(ReplaceFileContentsTest, OnlyLeftoversOfThisArmyThatNoSaveHoldsAreRemoved) {
    test::writeBytes(orcs, "old");
    const std::string held = std::string(kTempOfOrcs) + "1-1";
    // Each name fails one condition for removal: the first is locked, the second belongs to
    // another army, the third has text after the numbers, the fourth has a letter for a number and
    // the last lacks the leading dot.
    const std::vector<std::string> kept = {held, ".Elves.Army.haldrim-save-5-5",
                                           ".Orcs.Army.haldrim-save-5-5.bak", ".Orcs.Army.haldrim-save-x-5",
                                           "Orcs.Army.haldrim-save-5-5"};
    for (const std::string& name : kept) {
        test::writeBytes(folder.file(name), "someone's");
    }
    // Right army, two numbers and no lock: the one file that must go.
    test::writeBytes(folder.file(std::string(kTempOfOrcs) + "4194999-7"), "left over");
    // A save in progress holds its file locked.
    const int running = ::open(folder.file(held).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(running, 0);
    // A flock belongs to the open file, not to the process, so it also shuts out the save made
    // below by this same process.
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    ASSERT_EQ(test::errorOf(replaceFileContents(orcs, "new")), 0);
    ::close(running);
    std::vector<std::string> expected = kept;
    expected.push_back("Orcs.Army");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(folder), expected);
}

}  // namespace
}  // namespace haldrim
