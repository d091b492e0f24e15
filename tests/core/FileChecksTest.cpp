/*
 * Tries FileExists on real files, folders and links in a temporary folder that each test gets for
 * itself and that is removed afterwards. The answer must be true only for a path that leads to a
 * file, directly or through a link, and false for the rest, including paths that cannot be
 * examined.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>

#include "core/FileChecks.h"

namespace haldrim {
namespace {

namespace fs = std::filesystem;

class FileChecksTest : public testing::Test {
protected:
    FileChecksTest() {
        std::string pattern = testing::TempDir() + "haldrim-files-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so it needs the string's own
        // buffer and the result is copied from it.
        folder = ::mkdtemp(pattern.data());
    }
    ~FileChecksTest() override {
        std::error_code error;
        // The owner needs full rights on the folder to empty it. Passing an error code keeps both
        // calls from throwing out of the destructor.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(folder, error);
    }

    std::string make(const std::string& name, const std::string& contents = "x") {
        const std::string path = folder + "/" + name;
        // The temporary stream closes at the end of this statement, so the contents are on file
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    std::string folder;
};

TEST_F(FileChecksTest, FileExistsAnswersForEveryKindOfPath) {
    const std::string plain = make("plain.txt");
    const std::string readOnly = make("read-only.txt");
    fs::permissions(readOnly, fs::perms::owner_read);
    fs::create_directory(folder + "/sub");
    fs::create_symlink(plain, folder + "/link");
    fs::create_symlink(folder + "/gone", folder + "/dangling");
    fs::create_directory(folder + "/Mes armées");

    // In the row with the NUL, a C string would end at the NUL and name plain.txt, which exists.
    // The answer must still be false, as the full path names no file.
    const struct {
        const char* what;
        std::string path;
        bool exists;
    } cases[] = {
        {"a file", plain, true},
        {"an empty file", make("empty.txt", ""), true},
        {"a read-only file", readOnly, true},
        {"a hidden file", make(".hidden"), true},
        {"blanks and accents", make("Mes armées/mod if.txt"), true},
        {"a link to a file", folder + "/link", true},
        {"a folder", folder + "/sub", false},
        {"nothing", folder + "/missing.txt", false},
        {"a link to nothing", folder + "/dangling", false},
        {"a path through a file", plain + "/inner.txt", false},
        {"the empty path", "", false},
        {"a NUL before a file's name ends", plain + std::string(1, '\0') + "tail", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.exists) << c.what;
    }
}

TEST_F(FileChecksTest, APathThatCannotBeExaminedIsNoFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root can look into any folder";
    }
    fs::create_directory(folder + "/locked");
    const std::string inside = make("locked/secret.txt");
    // Shows that the file is found while the folder is open, so the later false comes from the
    // lock alone.
    ASSERT_TRUE(FileExists(inside));
    fs::permissions(folder + "/locked", fs::perms::none);
    EXPECT_FALSE(FileExists(inside));
    // Undone here because the destructor restores rights only on the outer folder.
    fs::permissions(folder + "/locked", fs::perms::owner_all);
}

}  // namespace
}  // namespace haldrim
