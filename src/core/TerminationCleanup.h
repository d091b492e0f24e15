#pragma once

#include <signal.h>
#include <string>

namespace haldrim {

// Files that must not outlive the process when a signal ends it: a save's
// temporary file, above all. The handlers of SIGINT, SIGTERM and SIGHUP
// remove every registered file, then end the process by the same signal
// with its default action, so the parent still sees how it ended.

// Installs the handlers; a signal that was ignored when the program started
// (nohup, a background job) stays ignored. Called once by each program's
// main; calling it again changes nothing.
void installTerminationCleanup();

// For a program with threads, in place of installTerminationCleanup, called
// first in main before any other thread starts: SIGINT, SIGTERM and SIGHUP
// are blocked on the calling thread and on every thread it starts from then
// on, and taken by a thread of their own. That thread waits while any
// thread holds termination back, then removes every registered file and
// ends the process by the same signal. A signal ignored at the start stays
// ignored.
void handleTerminationOnItsOwnThread();

// Removes every registered file now. Async-signal-safe, so that a handler of
// the program's own (one that ends the process another way) can call it.
void removeCleanupPaths() noexcept;

// Registers a file for removal for as long as it lives. A path too long for
// the registry (4095 bytes or more), or a fifth one at a time, is not
// registered, and its file is left behind as without the handlers.
class CleanupPath {
public:
    explicit CleanupPath(const std::string& path) noexcept;
    ~CleanupPath();
    CleanupPath(const CleanupPath&) = delete;
    CleanupPath& operator=(const CleanupPath&) = delete;

private:
    int m_slot = -1;
};

// Holds SIGINT, SIGTERM and SIGHUP back on this thread while it lives, and
// under handleTerminationOnItsOwnThread in the whole process; they arrive
// when it ends. A file is made and registered under it, so that no signal
// can end the program in between.
class TerminationHeldBack {
public:
    TerminationHeldBack() noexcept;
    ~TerminationHeldBack();
    TerminationHeldBack(const TerminationHeldBack&) = delete;
    TerminationHeldBack& operator=(const TerminationHeldBack&) = delete;

private:
    sigset_t m_previous{};
    bool m_counted = false;
};

// While one lives, Ctrl+C (SIGINT) asks the running work to stop instead of
// ending the program, so that a long run can still say what it has done; a
// second Ctrl+C ends the program as without it. The other ending signals keep
// their effect. One at a time.
class InterruptRequest {
public:
    InterruptRequest() noexcept;
    ~InterruptRequest();
    InterruptRequest(const InterruptRequest&) = delete;
    InterruptRequest& operator=(const InterruptRequest&) = delete;

    bool requested() const noexcept;

private:
    struct sigaction m_previous {};
    bool m_installed = false;
};

}  // namespace haldrim
