/*
 * Manages the session files of one folder in which several runs may work at once. Holding the
 * flock on the lock file beside a session means owning that session, and the system lets go of it
 * when the holder ends, even by a crash. start() must succeed before writeOwn() or keepClosed(),
 * which build on the path it sets. takeUnclosed() and closeTaken() belong together: the first
 * takes over the session of an ended run, the second marks it closed and gives it up.
 */
#include "session/SessionFolder.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "core/FileReading.h"
#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr std::string_view kPrefix = "session-";
constexpr std::string_view kSessionSuffix = ".json";
constexpr std::string_view kLockSuffix = ".lock";
constexpr mode_t kOwnerOnlyFolder = 0700;
constexpr int kMostRunsASecond = 100;
constexpr mode_t kOwnerOnlyFile = 0600;
// A session holds at most a hundred steps of the model; a file far beyond
// that is no session of ours.
constexpr std::size_t kMostSessionBytes = 256 * 1024 * 1024;

// "session-1000-42.json" becomes "session-1000-42.lock". The suffix is cut off by its length
// alone, so the path must end in it.
std::string lockPathOf(const std::string& sessionPath) {
    return sessionPath.substr(0, sessionPath.size() - kSessionSuffix.size()) + std::string(kLockSuffix);
}

bool isSessionName(const std::string& name) {
    return name.starts_with(kPrefix) && name.ends_with(kSessionSuffix);
}

// Whether path still names the file open as fd; a run that closed a session
// may have removed its lock file, and another lock file taken the name.
bool stillNamed(int fd, const std::string& path) {
    // Device and inode together identify a file, and the open descriptor keeps the inode from
    // being used again. lstat looks at the name itself, so a symbolic link put there does not
    // match.
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// The lock file at path, held by this run; none while another run holds it.
FileDescriptor lockedFile(const std::string& path) {
    // Another run may remove the file between open and flock. The lock then won is on a file
    // without a name, which no other run would ever meet, so the next pass opens or makes the name
    // afresh.
    for (;;) {
        FileDescriptor file(
            ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, kOwnerOnlyFile));
        if (!file.valid()) {
            return {};
        }
        int locked = 0;
        // LOCK_NB makes a lock held elsewhere fail at once instead of waiting; only a call
        // interrupted by a signal is repeated. The lock belongs to the open file, so a second open
        // in the same process is refused as well.
        while ((locked = ::flock(file.get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            return {};
        }
        if (stillNamed(file.get(), path)) {
            return file;
        }
    }
}

// Removes a session file and its lock file unless a running program holds them.
void removeUnheld(const std::string& sessionPath) {
    const std::string lockPath = lockPathOf(sessionPath);
    const FileDescriptor lock = lockedFile(lockPath);
    // The session goes first, while its lock is held. If the lock file went first, another run
    // could make and lock a new one and take the session just before it is removed.
    if (lock.valid()) {
        ::unlink(sessionPath.c_str());
        ::unlink(lockPath.c_str());
    }
}

std::optional<SessionFile> sessionAt(const std::string& path) {
    // A file that cannot be read and one that is no valid session both give none, so one bad file
    // does not spoil a listing.
    Result<std::string> text = readFileContents(path, kMostSessionBytes);
    if (!text) {
        return std::nullopt;
    }
    Result<SessionFile> session = readSessionFile(text.value());
    if (!session) {
        return std::nullopt;
    }
    return std::move(session).value();
}

bool newerFirst(const FoundSession& a, const FoundSession& b) {
    // Equal times are settled by path, compared as text, so the order is definite; there "-copy9"
    // comes before "-copy10".
    return a.session.writtenAt != b.session.writtenAt ? a.session.writtenAt > b.session.writtenAt
                                                      : a.path > b.path;
}

}  // namespace

SessionFolder::SessionFolder(std::string folder) : m_folder(std::move(folder)) {}

Result<> SessionFolder::start(std::int64_t startedAt) {
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    if (error) {
        return systemFailure(error.value(), m_folder);
    }
    ::chmod(m_folder.c_str(), kOwnerOnlyFolder);
    // A start at 1000 in process 42 gives session-1000-42.json, and a second run
    // session-1000-42-2.json.
    const std::string stem =
        m_folder + "/" + std::string(kPrefix) + std::to_string(startedAt) + "-" + std::to_string(::getpid());
    // Another run of this process started in the same second takes the next name.
    for (int run = 1; run <= kMostRunsASecond; ++run) {
        const std::string name = run == 1 ? stem : stem + "-" + std::to_string(run);
        // The lock comes first, so that no other run takes the new file for
        // one whose run has ended.
        FileDescriptor lock = lockedFile(name + std::string(kLockSuffix));
        if (!lock.valid()) {
            continue;
        }
        const std::string path = name + std::string(kSessionSuffix);
        // O_EXCL makes the file only if the name is free, and a name in use leads to the next one.
        // The empty file holds the name until the first writeOwn(); the lock, not this descriptor,
        // shows that the run is alive.
        const FileDescriptor own(::open(
            path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, kOwnerOnlyFile));
        if (own.valid()) {
            // Both members are set only on success, so after a failed start() removeOwn() finds no
            // lock and removes nothing.
            m_ownLock = std::move(lock);
            m_ownPath = path;
            return {};
        }
        if (errno != EEXIST) {
            return systemFailure(errno, path);
        }
    }
    return systemFailure(EEXIST, stem + std::string(kSessionSuffix));
}

// Uses no member but m_ownPath, which only start() sets, so start() must be over before another
// thread calls this.
Result<> SessionFolder::writeOwn(const SessionFile& session) const {
    return replaceFileContents(m_ownPath, sessionFileText(session));
}

std::vector<FoundSession> SessionFolder::others() const {
    std::vector<FoundSession> found;
    std::error_code error;
    // With error passed in, a folder that cannot be opened gives an empty listing instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        const std::string path = entry.path().string();
        // The paths are compared as text, so m_folder must come without a slash at its end to
        // match the path start() joined.
        if (path == m_ownPath || !isSessionName(entry.path().filename().string())) {
            continue;
        }
        if (std::optional<SessionFile> session = sessionAt(path)) {
            found.push_back({path, std::move(*session)});
        }
    }
    std::sort(found.begin(), found.end(), newerFirst);
    return found;
}

std::optional<FoundSession> SessionFolder::takeUnclosed() {
    // The list is newest first, so the first session that can be locked and is still unclosed
    // wins.
    for (FoundSession& found : others()) {
        if (found.session.closed) {
            continue;
        }
        FileDescriptor lock = lockedFile(lockPathOf(found.path));
        // A run still going holds this lock, so its session is left to it.
        if (!lock.valid()) {
            continue;
        }
        // Read again under the lock: its run may have closed it meanwhile.
        std::optional<SessionFile> now = sessionAt(found.path);
        if (now && !now->closed) {
            // Holds the session against other runs until closeTaken(). There is room for one lock,
            // so close one session before taking the next.
            m_takenLock = std::move(lock);
            found.session = std::move(*now);
            return std::move(found);
        }
    }
    return std::nullopt;
}

Result<> SessionFolder::closeTaken(FoundSession& taken) {
    taken.session.closed = true;
    Result<> written = replaceFileContents(taken.path, sessionFileText(taken.session));
    // The lock file goes only once the session is marked closed on disk, and while the lock is
    // still held. After a failed write both files stay, and the session can be taken again later.
    if (written) {
        ::unlink(lockPathOf(taken.path).c_str());
    }
    m_takenLock.reset(-1);
    return written;
}

std::optional<FoundSession> SessionFolder::lastClosed() const {
    for (FoundSession& found : others()) {
        // No lock is taken: another run may remove the file afterwards, but the session returned
        // is already in memory.
        if (found.session.closed) {
            return std::move(found);
        }
    }
    return std::nullopt;
}

Result<> SessionFolder::keepClosed(SessionFile session) const {
    session.closed = true;
    // session-1000-42.json gives session-1000-42-copy1.json, then -copy2. The number goes up even
    // when keeping the copy fails.
    const std::string path = m_ownPath.substr(0, m_ownPath.size() - kSessionSuffix.size()) + "-copy" +
                             std::to_string(++m_keptCopies) + std::string(kSessionSuffix);
    // Claims the name first, so a file already there is reported as a failure and not overwritten.
    FileDescriptor made(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                               kOwnerOnlyFile));
    if (!made.valid()) {
        return systemFailure(errno, path);
    }
    return replaceFileContents(path, sessionFileText(session));
}

void SessionFolder::removeOldSessions() const {
    std::size_t kept = 0;
    for (const FoundSession& found : others()) {
        // The count goes up for closed sessions only: of seven closed ones the sixth and seventh
        // newest go, and unclosed ones take no place.
        if (found.session.closed && ++kept > kKeptClosedSessions) {
            removeUnheld(found.path);
        }
    }
    std::error_code error;
    // others() leaves out empty files, as they are no JSON, so they need a listing of their own. A
    // run that has started but not yet written has an empty file too; its lock keeps
    // removeUnheld() from touching it.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        const std::string path = entry.path().string();
        std::error_code sizeError;
        if (path != m_ownPath && isSessionName(entry.path().filename().string()) &&
            entry.file_size(sizeError) == 0 && !sizeError) {
            removeUnheld(path);
        }
    }
}

void SessionFolder::removeOwn() {
    // Does nothing without a successful start() or on a second call. Writes on another thread must
    // be over by now, as a later writeOwn() could bring the file back.
    if (m_ownLock.valid()) {
        ::unlink(m_ownPath.c_str());
        ::unlink(lockPathOf(m_ownPath).c_str());
        m_ownLock.reset(-1);
    }
}

}  // namespace haldrim
