/*
 * Checks how runs of the program share one folder of session files. A SessionFolder stands for a
 * run: it is started, then writes its own session, and when it is destroyed without closing that
 * session, one later run may take it. Closed sessions are kept up to a limit, and files that do
 * not read as sessions stay where they are. The last test uses real processes, killed in the
 * middle of their writes.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "../files/TempFolder.h"
#include "session/SessionFolder.h"

#include "core/FileReading.h"

namespace haldrim::test {
namespace {

// The tests tell sessions apart by writtenAt, and by state where two runs write side by side.
SessionFile sessionWritten(std::int64_t at, std::string state = "state") {
    SessionFile session;
    session.writtenAt = at;
    session.state = std::move(state);
    session.armies[0].name = "Ironguard";
    return session;
}

// Masking with 0777 drops the file type bits that st_mode also carries. If stat fails, the failure
// is recorded and the zeroed status gives 0.
mode_t modeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777U;
}

class SessionFolderTest : public ::testing::Test {
protected:
    // Lies two levels down, so that a test can block it by putting a plain file at state.
    std::string folder() const { return temp.file("state/haldrim"); }

    // A run that wrote its session and ended without closing it.
    void runEndedUnclosed(std::int64_t startedAt, std::int64_t writtenAt) {
        // Going out of scope is what ends the run; while the object lives, no other run can take
        // its session.
        SessionFolder ended(folder());
        ASSERT_TRUE(ended.start(startedAt).succeeded());
        ASSERT_TRUE(ended.writeOwn(sessionWritten(writtenAt)).succeeded());
    }

    TempFolder temp;
};

TEST_F(SessionFolderTest, TheOwnSessionIsPrivateAndReadsBackAsWritten) {
    SessionFolder sessions(folder());
    ASSERT_TRUE(sessions.start(100).succeeded());
    EXPECT_EQ(modeOf(folder()), 0700U);
    const SessionFile session = sessionWritten(105);
    ASSERT_TRUE(sessions.writeOwn(session).succeeded());
    EXPECT_EQ(modeOf(sessions.ownPath()), 0600U);
    const Result<std::string> text = readFileContents(sessions.ownPath());
    ASSERT_TRUE(text.succeeded());
    EXPECT_EQ(readSessionFile(text.value()).value(), session);
}

TEST_F(SessionFolderTest, TwoRunningProgramsKeepTwoSessionsAndTakeNeitherOther) {
    SessionFolder first(folder());
    SessionFolder second(folder());
    ASSERT_TRUE(first.start(100).succeeded());
    ASSERT_TRUE(second.start(100).succeeded());
    // Both started at 100 in the same process, and file names are built from start time and
    // process id, so the second has to find another name.
    EXPECT_NE(first.ownPath(), second.ownPath());
    ASSERT_TRUE(first.writeOwn(sessionWritten(101, "first")).succeeded());
    ASSERT_TRUE(second.writeOwn(sessionWritten(102, "second")).succeeded());
    EXPECT_EQ(first.takeUnclosed(), std::nullopt);
    EXPECT_EQ(second.takeUnclosed(), std::nullopt);
    // A run that starts later finds two written sessions but may take neither, since both owners
    // are still running.
    SessionFolder third(folder());
    ASSERT_TRUE(third.start(103).succeeded());
    EXPECT_EQ(third.takeUnclosed(), std::nullopt);
}

TEST_F(SessionFolderTest, TheNewestSessionOfAnEndedRunIsOfferedOnceToOneRun) {
    runEndedUnclosed(100, 150);
    runEndedUnclosed(200, 250);
    // Started last but written earliest, so picking by start time would offer 120 where 250 is
    // expected.
    runEndedUnclosed(300, 120);
    SessionFolder now(folder());
    ASSERT_TRUE(now.start(400).succeeded());
    std::optional<FoundSession> taken = now.takeUnclosed();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->session.writtenAt, 250);

    // Taken, it is offered to no other run until it is closed.
    SessionFolder other(folder());
    ASSERT_TRUE(other.start(401).succeeded());
    std::optional<FoundSession> next = other.takeUnclosed();
    ASSERT_TRUE(next.has_value());
    // 250 is held by the first run, so the newest one left is 150, ahead of 120.
    EXPECT_EQ(next->session.writtenAt, 150);

    ASSERT_TRUE(now.closeTaken(*taken).succeeded());
    const std::optional<FoundSession> closed = now.lastClosed();
    ASSERT_TRUE(closed.has_value());
    // Closing marks the session in place: it stays at the path it was taken from.
    EXPECT_EQ(closed->path, taken->path);
    EXPECT_TRUE(closed->session.closed);
}

TEST_F(SessionFolderTest, KeepsTheFiveNewestClosedSessions) {
    SessionFolder sessions(folder());
    ASSERT_TRUE(sessions.start(100).succeeded());
    for (std::int64_t at = 1; at <= 8; ++at) {
        // These sessions come in with closed unset, so keepClosed has to mark them itself for the
        // count below to find them.
        ASSERT_TRUE(sessions.keepClosed(sessionWritten(at)).succeeded());
    }
    // Written at 0, it is older than the closed sessions, yet it must outlive them because nobody
    // has taken it.
    runEndedUnclosed(50, 0);
    {
        // Ends without writing, which leaves an empty file that the cleanup should remove.
        SessionFolder neverWrote(folder());
        ASSERT_TRUE(neverWrote.start(60).succeeded());
    }
    SessionFolder running(folder());
    ASSERT_TRUE(running.start(70).succeeded());
    sessions.removeOldSessions();
    EXPECT_FALSE(std::filesystem::exists(folder() + "/session-60-" + std::to_string(::getpid()) + ".json"));
    EXPECT_TRUE(std::filesystem::exists(running.ownPath())) << "a running program's empty file stays";
    std::vector<std::int64_t> closed;
    std::size_t unclosed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        const std::string name = entry.path().filename().string();
        // The two live runs are skipped because they never wrote, and their empty files would not
        // read as sessions.
        if (name.ends_with(".json") && entry.path() != sessions.ownPath() &&
            entry.path() != running.ownPath()) {
            const SessionFile session = readSessionFile(readFileContents(entry.path()).value()).value();
            if (session.closed) {
                closed.push_back(session.writtenAt);
            } else {
                ++unclosed;
            }
        }
    }
    // A directory is listed in no set order, so the times are sorted before they are compared.
    std::sort(closed.begin(), closed.end());
    EXPECT_EQ(closed, (std::vector<std::int64_t>{4, 5, 6, 7, 8}));
    EXPECT_EQ(unclosed, 1U);
    EXPECT_EQ(sessions.lastClosed()->session.writtenAt, 8);
}

TEST_F(SessionFolderTest, FilesThatAreNoSessionAreLeftAlone) {
    runEndedUnclosed(100, 150);
    std::filesystem::create_directories(folder());
    // This name and the next have the form of a session file, so they can only be turned down by
    // their content.
    writeBytes(folder() + "/session-1-1.json", "{ damaged");
    writeBytes(folder() + "/session-2-2.json", std::string(64, '\0'));
    writeBytes(folder() + "/notes.txt", "not ours");
    SessionFolder now(folder());
    ASSERT_TRUE(now.start(400).succeeded());
    const std::optional<FoundSession> taken = now.takeUnclosed();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->session.writtenAt, 150);
    EXPECT_TRUE(std::filesystem::exists(folder() + "/session-1-1.json"));
    EXPECT_TRUE(std::filesystem::exists(folder() + "/notes.txt"));
}

TEST_F(SessionFolderTest, AFolderThatCannotBeMadeIsReported) {
    writeBytes(temp.file("state"), "a file where the folder would go");
    SessionFolder sessions(folder());
    EXPECT_FALSE(sessions.start(100).succeeded());
}

// A writer killed at random moments of its writes always leaves a session
// that reads, the one before or the one it was writing.
TEST_F(SessionFolderTest, AKillDuringAWriteLeavesAReadableSession) {
    std::mt19937 draw(7);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    for (int run = 0; run < 500; ++run) {
        // The child sends one byte through this pipe after its first complete write. Without that
        // signal the kill could come before there is any session to read.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        // The child leaves by _exit or by the kill and never returns into the test, so it does not
        // run the parent's cleanup or report results of its own.
        if (writer == 0) {
            ::close(ready[0]);
            SessionFolder sessions(folder());
            if (!sessions.start(1000 + run).succeeded() ||
                !sessions.writeOwn(sessionWritten(0, std::string(1000, 'a'))).succeeded()) {
                ::_exit(1);
            }
            const char path = 'p';
            [[maybe_unused]] const ssize_t told = ::write(ready[1], &path, 1);
            // Runs until the kill. The length changes with each write, from 1,000 up to 200,999
            // characters: n = 1 gives 1,097, n = 2,061 gives 200,917 and n = 2,062 wraps round to
            // 1,014.
            for (std::int64_t n = 1;; ++n) {
                (void)sessions.writeOwn(
                    sessionWritten(n, std::string(static_cast<std::size_t>(1000 + n * 97 % 200000), 'b')));
            }
        }
        ::close(ready[1]);
        char told = 0;
        // If the child gave up early, its end of the pipe is closed and read returns 0, so the
        // test fails here instead of waiting.
        ASSERT_EQ(::read(ready[0], &told, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(draw)));
        ::kill(writer, SIGKILL);
        // Waiting makes sure the writer is gone before its file is read, and leaves no dead
        // process behind in any of the 500 runs.
        int status = 0;
        ::waitpid(writer, &status, 0);
        // The parent has no SessionFolder for this session, so it builds the name from the start
        // time and the child's process id.
        const std::string path =
            folder() + "/session-" + std::to_string(1000 + run) + "-" + std::to_string(writer) + ".json";
        const Result<std::string> text = readFileContents(path);
        ASSERT_TRUE(text.succeeded()) << run;
        const Result<SessionFile> session = readSessionFile(text.value());
        ASSERT_TRUE(session.succeeded()) << run << ": " << session.failure().description;
    }
}

}  // namespace
}  // namespace haldrim::test
