#pragma once

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include "TempFolder.h"

#include "core/Result.h"
#include "files/SaveDisk.h"

namespace haldrim::test {

// The errno a replacement failed with; 0 when it succeeded.
inline int errorOf(const Result<>& replaced) {
    return replaced ? 0 : replaced.failure().number;
}

// A disk that answers as the system's until the script says otherwise: an
// allocation or a rename refused, or one write (counted from 1) cut off
// halfway, failing or ending the process there.
class ScriptedDisk : public SaveDisk {
public:
    int allocate(int fd, off_t length) override {
        return allocateAnswer ? *allocateAnswer : SaveDisk::allocate(fd, length);
    }
    int writeAt(int fd, std::string_view bytes, off_t offset) override {
        struct stat status {};
        ::fstat(fd, &status);
        modesAtWrite.push_back(status.st_mode & 07777);
        if (++writes != cutWrite) {
            return SaveDisk::writeAt(fd, bytes, offset);
        }
        SaveDisk::writeAt(fd, bytes.substr(0, bytes.size() / 2), offset);
        if (killAtCut) {
            std::raise(SIGKILL);
        }
        return ENOSPC;
    }
    int rename(const std::string& from, const std::string& to) override {
        return renameAnswer ? *renameAnswer : SaveDisk::rename(from, to);
    }

    std::optional<int> allocateAnswer;
    int cutWrite = 0;
    bool killAtCut = false;
    std::optional<int> renameAnswer;
    int writes = 0;
    std::vector<mode_t> modesAtWrite;
};

// The program's state folder (where in-place writes keep the old content)
// in a folder of the test's own while this lives.
class StateFolder {
public:
    StateFolder() {
        const char* previous = std::getenv("XDG_STATE_HOME");
        m_previous = previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("XDG_STATE_HOME", m_folder.path().c_str(), 1);
    }
    ~StateFolder() {
        m_previous ? ::setenv("XDG_STATE_HOME", m_previous->c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
    }
    StateFolder(const StateFolder&) = delete;
    StateFolder& operator=(const StateFolder&) = delete;

    // The old contents kept there.
    std::size_t keptCopies() const {
        const std::filesystem::path folder = m_folder.path() / "haldrim";
        return std::filesystem::exists(folder)
                   ? static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}))
                   : 0U;
    }

private:
    TempFolder m_folder;
    std::optional<std::string> m_previous;
};

}  // namespace haldrim::test
