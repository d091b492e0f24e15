#include "core/TerminationCleanup.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace haldrim {

namespace {

constexpr std::size_t kSlots = 4;
constexpr std::size_t kLongestPath = 4096;  // with its terminating NUL
constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP};

// A slot is armed only once its path is complete, so a handler never reads
// a path that is being written.
enum SlotState : int { kFree, kFilling, kArmed };

struct Slot {
    std::atomic<int> state{kFree};
    std::array<char, kLongestPath> path{};
};

static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free atomics");

// Static storage: the handler may neither allocate nor lock.
std::array<Slot, kSlots> g_slots;
std::atomic<bool> g_interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler may only touch lock-free atomics");

// With a thread of its own for the signals, the threads that hold them back.
std::atomic<bool> g_ownThread{false};
std::mutex g_holdersMutex;
std::condition_variable g_holdersGone;
int g_holders = 0;

void removeAndEnd(int signalNumber) {
    removeCleanupPaths();
    // Blocked while this handler runs, the signal is delivered again as soon
    // as it returns, now with its default action.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void noteInterrupt(int signalNumber) {
    if (g_interrupted.exchange(true)) {
        removeAndEnd(signalNumber);
    }
}

sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signalNumber : kEndingSignals) {
        sigaddset(&signals, signalNumber);
    }
    return signals;
}

bool ignored(int signalNumber) {
    struct sigaction previous {};
    return sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN;
}

[[noreturn]] void endOnTheFirstSignal(sigset_t signals) {
    int signalNumber = 0;
    while (sigwait(&signals, &signalNumber) != 0) {
    }
    // Kept locked: a thread that would hold termination back now waits for the end.
    std::unique_lock lock(g_holdersMutex);
    g_holdersGone.wait(lock, [] { return g_holders == 0; });
    removeCleanupPaths();
    std::signal(signalNumber, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signalNumber);
    std::abort();
}

}  // namespace

void handleTerminationOnItsOwnThread() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signalNumber : kEndingSignals) {
        // A blocked signal is kept pending even where it is ignored.
        if (!ignored(signalNumber)) {
            sigaddset(&signals, signalNumber);
        }
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    g_ownThread.store(true);
    std::thread(endOnTheFirstSignal, signals).detach();
}

void installTerminationCleanup() {
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    action.sa_mask = endingSignals();
    for (const int signalNumber : kEndingSignals) {
        if (!ignored(signalNumber)) {
            sigaction(signalNumber, &action, nullptr);
        }
    }
}

void removeCleanupPaths() noexcept {
    for (Slot& slot : g_slots) {
        if (slot.state.load() == kArmed) {
            ::unlink(slot.path.data());
        }
    }
}

CleanupPath::CleanupPath(const std::string& path) noexcept {
    if (path.size() >= kLongestPath) {
        return;
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (g_slots[i].state.compare_exchange_strong(expected, kFilling)) {
            std::memcpy(g_slots[i].path.data(), path.c_str(), path.size() + 1);
            g_slots[i].state.store(kArmed);
            m_slot = static_cast<int>(i);
            return;
        }
    }
}

CleanupPath::~CleanupPath() {
    if (m_slot >= 0) {
        g_slots[static_cast<std::size_t>(m_slot)].state.store(kFree);
    }
}

InterruptRequest::InterruptRequest() noexcept {
    g_interrupted.store(false);
    struct sigaction action {};
    action.sa_handler = noteInterrupt;
    action.sa_mask = endingSignals();
    // A program started with Ctrl+C ignored (in the background) keeps ignoring it.
    if (sigaction(SIGINT, nullptr, &m_previous) == 0 && m_previous.sa_handler != SIG_IGN) {
        m_installed = sigaction(SIGINT, &action, nullptr) == 0;
    }
}

InterruptRequest::~InterruptRequest() {
    if (m_installed) {
        sigaction(SIGINT, &m_previous, nullptr);
    }
}

bool InterruptRequest::requested() const noexcept {
    return g_interrupted.load();
}

TerminationHeldBack::TerminationHeldBack() noexcept {
    const sigset_t signals = endingSignals();
    pthread_sigmask(SIG_BLOCK, &signals, &m_previous);
    if (g_ownThread.load()) {
        const std::lock_guard lock(g_holdersMutex);
        ++g_holders;
        m_counted = true;
    }
}

TerminationHeldBack::~TerminationHeldBack() {
    if (m_counted) {
        {
            const std::lock_guard lock(g_holdersMutex);
            --g_holders;
        }
        g_holdersGone.notify_all();
    }
    pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
}

}  // namespace haldrim
