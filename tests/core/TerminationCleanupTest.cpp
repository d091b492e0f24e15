/*
 * Raises real signals in child processes and checks two things: how the child ended, and whether
 * its registered file is still on disk. The fixture makes the file in the parent, so the parent
 * can look for it after the child is gone. Some cases use installTerminationCleanup and raise the
 * signal on the calling thread; others use handleTerminationOnItsOwnThread and send the signal to
 * the whole process. In each child the handling is installed before the path is registered or a
 * signal is sent.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdlib.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "core/TerminationCleanup.h"

namespace haldrim {
namespace {

namespace fs = std::filesystem;

// Each case runs in a child process, which the signal ends.
class TerminationCleanupTest : public testing::Test {
protected:
    TerminationCleanupTest() {
        // mkdtemp replaces the six X in place, so the pattern must be a writable string that ends
        // with them.
        std::string pattern = testing::TempDir() + "haldrim-cleanup-XXXXXX";
        folder = ::mkdtemp(pattern.data());
        path = folder + "/.Orcs.Army.part";
        std::ofstream(path) << "half an army";
    }
    ~TerminationCleanupTest() override {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        fs::remove_all(folder, error);
    }

    std::string folder;
    std::string path;
};

class EndingSignalTest : public TerminationCleanupTest, public testing::WithParamInterface<int> {};

TEST_P(EndingSignalTest, RemovesTheRegisteredFileAndEndsByTheSameSignal) {
    // A child killed by a signal runs no destructors, so a missing file afterwards is the work of
    // the signal handling and not of CleanupPath going out of scope.
    EXPECT_EXIT(
        {
            installTerminationCleanup();
            const CleanupPath registered(path);
            std::raise(GetParam());
        },
        testing::KilledBySignal(GetParam()), "");
    EXPECT_FALSE(fs::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP));

TEST_F(TerminationCleanupTest, FileNoLongerRegisteredIsKept) {
    // The inner braces end the registration before the signal comes. The child must still die by
    // SIGTERM, but the file has to stay.
    EXPECT_EXIT(
        {
            installTerminationCleanup();
            { const CleanupPath registered(path); }
            std::raise(SIGTERM);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(TerminationCleanupTest, SignalIgnoredAtStartStaysIgnored) {
    // Reaching _exit(0) shows that the ignored SIGHUP was not given a handler: otherwise the child
    // would die at raise and the exit code would not be 0.
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            installTerminationCleanup();
            const CleanupPath registered(path);
            std::raise(SIGHUP);
            ::_exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(TerminationCleanupTest, CtrlCAsksToStopWhileAnInterruptRequestLives) {
    // The exit codes tell the failures apart: 1 means the first Ctrl+C was not recorded, 2 means
    // the second one did not end the child after the request was gone.
    EXPECT_EXIT(
        {
            installTerminationCleanup();
            const CleanupPath registered(path);
            {
                const InterruptRequest interrupt;
                std::raise(SIGINT);
                if (!interrupt.requested()) {
                    ::_exit(1);
                }
            }
            // Gone with the request: Ctrl+C ends the program again.
            std::raise(SIGINT);
            ::_exit(2);
        },
        testing::KilledBySignal(SIGINT), "");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(TerminationCleanupTest, ASecondCtrlCEndsTheProgram) {
    // The request is still alive at the second raise, so it may absorb only one SIGINT. Codes 3
    // and 4 are reached only if the child survives both.
    EXPECT_EXIT(
        {
            installTerminationCleanup();
            const CleanupPath registered(path);
            const InterruptRequest interrupt;
            std::raise(SIGINT);
            std::raise(SIGINT);
            ::_exit(interrupt.requested() ? 3 : 4);
        },
        testing::KilledBySignal(SIGINT), "");
    EXPECT_FALSE(fs::exists(path));
}

// A signal sent to the process while one thread makes a file under
// TerminationHeldBack waits until that thread registered it, whichever
// thread the system hands it to; the file goes, and the signal ends the process.
class SignalAmongThreadsTest : public TerminationCleanupTest, public testing::WithParamInterface<int> {};

TEST_P(SignalAmongThreadsTest, WaitsForTheThreadThatHoldsItBack) {
    // The detached thread gives the system a second thread to hand the signal to. The 100
    // milliseconds leave time for a signal that is not held back to end the child before the path
    // is registered, which would leave the file behind. The optional lets the registration outlive
    // the inner block, and the last sleep gives the pending signal time to act before _exit(0)
    // would fail the test.
    EXPECT_EXIT(
        {
            handleTerminationOnItsOwnThread();
            std::thread([] { std::this_thread::sleep_for(std::chrono::seconds(5)); }).detach();
            std::optional<CleanupPath> registered;
            {
                const TerminationHeldBack heldBack;
                ::kill(::getpid(), GetParam());
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                registered.emplace(path);
            }
            std::this_thread::sleep_for(std::chrono::seconds(5));
            ::_exit(0);
        },
        testing::KilledBySignal(GetParam()), "");
    EXPECT_FALSE(fs::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalAmongThreadsTest, testing::Values(SIGINT, SIGTERM, SIGHUP));

TEST_F(TerminationCleanupTest, SignalIgnoredAtStartStaysIgnoredOnItsOwnThread) {
    // The short sleep gives a wrongly handled SIGHUP time to end the child before it exits with 0.
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            handleTerminationOnItsOwnThread();
            ::kill(::getpid(), SIGHUP);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            ::_exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(TerminationCleanupTest, AnInterruptRequestStartsUnasked) {
    // The first request dies with its SIGINT recorded; that state must not carry over, or the
    // second would report a stop nobody asked it for.
    EXPECT_EXIT(
        {
            {
                const InterruptRequest first;
                std::raise(SIGINT);
            }
            const InterruptRequest second;
            ::_exit(second.requested() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace haldrim
