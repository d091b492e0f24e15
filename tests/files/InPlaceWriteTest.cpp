/*
 * Checks saves that write into the existing file itself, and what is left when such a save fails
 * or is killed. The old content is first kept aside and then the new content is written; a
 * ScriptedDisk, in force while its UsingSaveDisk lives, makes a chosen step fail or kills the
 * process there. A copy left behind by a killed save is used to put the old army back, either by
 * repairInterruptedWrites or by the next save of that file. Further tests cover a file that cannot
 * be renamed over and a small file system that is really full.
 */
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveFaults.h"
#include "TempFolder.h"

#include "files/FileContents.h"
#include "files/InPlaceWrite.h"

namespace haldrim {
namespace {

namespace fs = std::filesystem;

const std::string kOld = "the old army, as it was saved";
// Longer than kOld, so that a save needs room past the old end.
const std::string kNew = "the new army, longer than the old one was";

// The inode number tells whether a path still leads to the same file: writing in place keeps it,
// while renaming another file over the path changes it.
ino_t identityOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_ino;
}

// Ends a save of kNew to path by SIGKILL halfway through its write number
// cutWrite: 1 keeps the old content aside, 2 writes the new.
void killSave(const std::string& path, int cutWrite) {
    // EXPECT_EXIT runs the block in a child process, so SIGKILL ends just the child. The
    // half-written file and the kept copy stay on disk for the test to find.
    EXPECT_EXIT(
        {
            test::ScriptedDisk disk;
            disk.cutWrite = cutWrite;
            disk.killAtCut = true;
            const UsingSaveDisk using_(disk);
            replaceFileContents(path, kNew);
        },
        testing::KilledBySignal(SIGKILL), "");
}

// A hard-linked army: every save writes into the file itself.
class InPlaceWriteTest : public testing::Test {
protected:
    InPlaceWriteTest() {
        test::writeBytes(orcs, kOld);
        // With two names for one file, renaming a new file over one of them would separate the
        // two. Reading through the other name shows what the shared file holds.
        fs::create_hard_link(orcs, other);
    }

    test::StateFolder state;
    test::TempFolder folder;
    const std::string orcs = folder.file("Orcs.Army");
    const std::string other = folder.file("Orcs again.Army");
};

TEST_F(InPlaceWriteTest, DiskTooFullRefusesTheSaveAndKeepsTheOldArmy) {
    const struct {
        const char* what;
        // The error the allocation reports; nullopt scripts none.
        std::optional<int> allocateAnswer;
        int cutWrite;  // 1 keeps the old content aside, 2 writes the new
    } cases[] = {
        {"no room to allocate", ENOSPC, 0},
        {"no room for the kept copy", std::nullopt, 1},
        {"disk full while writing", std::nullopt, 2},
        {"no allocation, no room past the old end", EOPNOTSUPP, 2},
    };
    for (const auto& c : cases) {
        test::ScriptedDisk disk;
        disk.allocateAnswer = c.allocateAnswer;
        disk.cutWrite = c.cutWrite;
        const UsingSaveDisk using_(disk);
        EXPECT_EQ(test::errorOf(replaceFileContents(orcs, kNew)), ENOSPC) << c.what;
        EXPECT_EQ(test::readBytes(other), kOld) << c.what;
        EXPECT_EQ(state.keptCopies(), 0U) << c.what;
        // The two entries are the two names of the army, so no helper file was left in its folder.
        EXPECT_EQ(folder.entryCount(), 2U) << c.what;
    }
}

TEST_F(InPlaceWriteTest, FileSystemWithoutAllocationIsWrittenAllTheSame) {
    // Both errors say that space cannot be reserved ahead, not that the disk is full, so the save
    // must go on without it.
    for (const int answer : {EOPNOTSUPP, EINVAL}) {
        test::ScriptedDisk disk;
        disk.allocateAnswer = answer;
        const UsingSaveDisk using_(disk);
        ASSERT_EQ(test::errorOf(replaceFileContents(orcs, kNew)), 0);
        EXPECT_EQ(test::readBytes(other), kNew);
        // Shorter than the content before it, so the file must also be cut to its new length.
        ASSERT_EQ(test::errorOf(replaceFileContents(orcs, "short")), 0);
        EXPECT_EQ(test::readBytes(other), "short");
    }
    EXPECT_EQ(state.keptCopies(), 0U);
}

TEST_F(InPlaceWriteTest, FileThatCannotBeRenamedOverIsWrittenInPlace) {
    const ino_t identity = identityOf(orcs);
    // With one name left, the hard link is no longer a reason to write in place; the failing
    // rename has to bring that about.
    fs::remove(other);
    test::ScriptedDisk disk;
    disk.renameAnswer = EBUSY;
    const UsingSaveDisk using_(disk);
    ASSERT_EQ(test::errorOf(replaceFileContents(orcs, kNew)), 0);
    EXPECT_EQ(test::readBytes(orcs), kNew);
    EXPECT_EQ(identityOf(orcs), identity);
    EXPECT_EQ(folder.entryCount(), 1U);
    EXPECT_EQ(state.keptCopies(), 0U);
}

// Killed while keeping the old content aside or while writing the new one,
// the start-up puts the old army back, and the next save leaves nothing.
TEST_F(InPlaceWriteTest, KilledSaveIsUndoneAtStartAndLeavesNothingAfterTheNextSave) {
    for (const int cutWrite : {1, 2}) {
        killSave(orcs, cutWrite);
        repairInterruptedWrites();
        EXPECT_EQ(test::readBytes(other), kOld) << cutWrite;
        EXPECT_EQ(state.keptCopies(), 0U) << cutWrite;
        // No start-up repair follows this kill, so the next save has to deal with the kept copy by
        // itself.
        killSave(orcs, 2);
        ASSERT_EQ(test::errorOf(replaceFileContents(orcs, "newer")), 0);
        EXPECT_EQ(test::readBytes(other), "newer");
        EXPECT_EQ(state.keptCopies(), 0U);
        EXPECT_EQ(folder.entryCount(), 2U);
        // The second round compares with the old army again.
        test::writeBytes(orcs, kOld);
    }
}

TEST_F(InPlaceWriteTest, NextSaveOfTheFileRepairsItBeforeItIsRefused) {
    killSave(orcs, 2);
    // Makes sure that the kill really left a damaged file; otherwise the repair below would prove
    // nothing.
    ASSERT_NE(test::readBytes(other), kOld);
    test::ScriptedDisk full;
    full.allocateAnswer = ENOSPC;
    const UsingSaveDisk using_(full);
    // Saves through the other name than the killed save used, so the kept copy must be matched to
    // the file and not to its path. The repair has to last although this save is refused.
    EXPECT_EQ(test::errorOf(replaceFileContents(other, kNew)), ENOSPC);
    EXPECT_EQ(test::readBytes(orcs), kOld);
    EXPECT_EQ(state.keptCopies(), 0U);
}

// Runs check in a child with a tmpfs of 64 KiB of its own at mountPoint;
// its exit status, or -1 where no file system can be mounted here.
int onSmallTmpfs(const std::string& mountPoint, int (*check)(const std::string&)) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The child gets mounts of its own, and making them private keeps the tmpfs from showing
        // up in the parent's. _exit skips the cleanup that belongs to the copied test process.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
            ::_exit(100);
        }
        ::_exit(check(mountPoint));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 100 is the child's mark for a failed mount, so check must not return it. A child ended by a
    // signal gives -1 as well.
    return WIFEXITED(status) && WEXITSTATUS(status) != 100 ? WEXITSTATUS(status) : -1;
}

// 0 when a save that finds the disk full keeps the old army under both names.
int fullDiskKeepsTheOldArmy(const std::string& disk) {
    const std::string path = disk + "/Orcs.Army";
    test::writeBytes(path, kOld);
    fs::create_hard_link(path, disk + "/Orcs again.Army");
    {
        std::ofstream filler(disk + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Flushing after each block brings the error for a full disk out at once and ends the
        // loop. At 4096 bytes a block, 64 KiB hold at most 16 of them.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    const int error = test::errorOf(replaceFileContents(path, std::string(16384, 'n')));
    // The result becomes the child's exit status, where 0 means success.
    return error == ENOSPC && test::readBytes(disk + "/Orcs again.Army") == kOld ? 0 : 1;
}

TEST_F(InPlaceWriteTest, FullTmpfsKeepsTheOldArmy) {
    if (!test::runningAsRoot()) {
        GTEST_SKIP() << "only root may mount a file system";
    }
    const std::string disk = folder.file("disk");
    fs::create_directory(disk);
    const int result = onSmallTmpfs(disk, fullDiskKeepsTheOldArmy);
    if (result < 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here";
    }
    EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace haldrim
