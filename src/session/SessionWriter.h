#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "session/SessionFolder.h"
#include "session/SessionState.h"

namespace haldrim {

// Writes this run's session on a thread of its own, so the window's thread
// only takes the copy. Only the newest copy waits: one handed over while
// another waits takes its place.
class SessionWriter {
public:
    explicit SessionWriter(const SessionFolder& folder);
    // Finishes the write under way; a copy still waiting is dropped.
    ~SessionWriter();
    SessionWriter(const SessionWriter&) = delete;
    SessionWriter& operator=(const SessionWriter&) = delete;

    void write(SessionCopy copy, std::int64_t writtenAt);
    // Returns once nothing waits and nothing is being written.
    void finish();
    // How the last write failed; none after one that succeeded.
    std::optional<Failure> lastFailure() const;

private:
    struct Waiting {
        SessionCopy copy;
        std::int64_t writtenAt = 0;
    };

    void run();

    const SessionFolder& m_folder;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Waiting> m_waiting;
    bool m_writing = false;
    bool m_stopping = false;
    std::optional<Failure> m_lastFailure;
    std::thread m_thread;
};

}  // namespace haldrim
