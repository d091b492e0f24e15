#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>

#include "core/TerminationCleanup.h"

namespace haldrim {
namespace {

namespace fs = std::filesystem;

// Each case runs in a child process, which the signal ends.
class TerminationCleanupTest : public testing::Test {
protected:
    TerminationCleanupTest() {
        std::string pattern = testing::TempDir() + "haldrim-cleanup-XXXXXX";
        folder = ::mkdtemp(pattern.data());
        path = folder + "/.Orcs.Army.part";
        std::ofstream(path) << "half an army";
    }
    ~TerminationCleanupTest() override {
        std::error_code error;
        fs::remove_all(folder, error);
    }

    std::string folder;
    std::string path;
};

class EndingSignalTest : public TerminationCleanupTest, public testing::WithParamInterface<int> {};

TEST_P(EndingSignalTest, RemovesTheRegisteredFileAndEndsByTheSameSignal) {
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

TEST_F(TerminationCleanupTest, AnInterruptRequestStartsUnasked) {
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
