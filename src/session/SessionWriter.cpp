/*
 * Passes session copies to one writer thread through a single waiting place under a mutex. One
 * condition variable serves both directions: write() and the destructor wake run(), and run()
 * wakes finish() after each write, so every waiter tests its own condition.
 */
#include "session/SessionWriter.h"

#include <utility>

namespace haldrim {

// m_thread is declared last, so the mutex, the condition variable and the flags exist before run()
// uses them.
SessionWriter::SessionWriter(const SessionFolder& folder) : m_folder(folder), m_thread([this] { run(); }) {}

SessionWriter::~SessionWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Call finish() beforehand if the newest copy must reach the disk.
        m_waiting.reset();
    }
    m_changed.notify_all();
    m_thread.join();
}

void SessionWriter::write(SessionCopy copy, std::int64_t writtenAt) {
    {
        const std::lock_guard lock(m_mutex);
        m_waiting = Waiting{std::move(copy), writtenAt};
    }
    m_changed.notify_all();
}

void SessionWriter::finish() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_waiting && !m_writing; });
}

std::optional<Failure> SessionWriter::lastFailure() const {
    const std::lock_guard lock(m_mutex);
    return m_lastFailure;
}

void SessionWriter::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || m_waiting; });
        if (m_stopping) {
            return;
        }
        Waiting next = std::move(*m_waiting);
        m_waiting.reset();
        m_writing = true;
        // The file is made and written without the mutex, so write() need not wait for the disk.
        // Meanwhile m_waiting is empty, and only m_writing tells finish() that a copy is still on
        // its way.
        lock.unlock();
        const Result<> written = m_folder.writeOwn(sessionFileOf(next.copy, next.writtenAt));
        lock.lock();
        m_writing = false;
        m_lastFailure = written ? std::nullopt : std::optional<Failure>(written.failure());
        m_changed.notify_all();
    }
}

}  // namespace haldrim
