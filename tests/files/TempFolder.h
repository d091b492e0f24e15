#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace haldrim::test {

// A fresh folder of its own for each test, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        static int made = 0;
        m_path = std::filesystem::path(::testing::TempDir()) /
                 ("haldrim-files-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ignored;
        // Tests take permissions away; give them back so everything can go.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Paths are bytes here, so a UTF-8 name stays UTF-8.
    std::string file(std::string_view name) const { return (m_path / std::string(name)).string(); }

    // The names in the folder, to see that nothing was left behind.
    std::size_t entryCount() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_path), {}));
    }

private:
    std::filesystem::path m_path;
};

inline void writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Permission tests mean nothing to root, who may read and write anything.
inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

}  // namespace haldrim::test
