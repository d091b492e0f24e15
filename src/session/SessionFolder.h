#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "session/SessionFile.h"

#include "core/FileDescriptor.h"
#include "core/Result.h"

namespace haldrim {

// The closed sessions a folder keeps; older ones go.
inline constexpr std::size_t kKeptClosedSessions = 5;

// A session found in the folder.
struct FoundSession {
    std::string path;
    SessionFile session;
};

// The sessions of one folder: each running program's own, named after when
// it started and its process, and locked for as long as it runs through a
// lock file beside it; and those of runs that ended, closed or not.
class SessionFolder {
public:
    explicit SessionFolder(std::string folder);
    SessionFolder(const SessionFolder&) = delete;
    SessionFolder& operator=(const SessionFolder&) = delete;

    // Makes the folder (only its owner may enter it) and this run's own
    // session file (only its owner may read it), locked until this ends.
    Result<> start(std::int64_t startedAt);
    const std::string& ownPath() const { return m_ownPath; }

    // Writes this run's session: a kill at any moment leaves the file as it
    // was or as it is now, whole. Safe on another thread than the others.
    Result<> writeOwn(const SessionFile& session) const;

    // The newest session not closed whose run has ended, taken by this run
    // until it is closed or this ends; none when there is none.
    std::optional<FoundSession> takeUnclosed();
    // Marks the session taken closed, after it was restored or discarded.
    Result<> closeTaken(FoundSession& taken);

    // The newest closed session other than this run's own.
    std::optional<FoundSession> lastClosed() const;
    // Keeps session as a closed one of its own, beside this run's.
    Result<> keepClosed(SessionFile session) const;
    // Removes the closed sessions after the newest kKeptClosedSessions, and
    // the empty files of ended runs that never wrote their session.
    void removeOldSessions() const;
    // This run's own files, for a run that kept nothing worth coming back to.
    void removeOwn();

private:
    // Every readable session of the folder but this run's own.
    std::vector<FoundSession> others() const;

    std::string m_folder;
    std::string m_ownPath;
    FileDescriptor m_ownLock;
    FileDescriptor m_takenLock;
    mutable std::size_t m_keptCopies = 0;
};

}  // namespace haldrim
