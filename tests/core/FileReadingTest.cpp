/*
 * Checks reading a whole file, or its first bytes, into a Result, and the failure given when that
 * cannot be done. Each test gets a temporary folder from the fixture, which writes the files and
 * removes the folder afterwards.
 */
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>

#include "FailurePrinter.h"

#include "core/FileReading.h"

namespace haldrim {
namespace {

namespace fs = std::filesystem;

class FileReadingTest : public testing::Test {
protected:
    FileReadingTest() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string that ends
        // in them.
        std::string pattern = testing::TempDir() + "haldrim-reading-XXXXXX";
        folder = ::mkdtemp(pattern.data());
    }
    ~FileReadingTest() override {
        // With an error code remove_all reports trouble there instead of throwing a filesystem
        // error, which would end the program if it left a destructor.
        std::error_code error;
        fs::remove_all(folder, error);
    }

    std::string make(const std::string& name, const std::string& contents) {
        const std::string path = folder + "/" + name;
        // The temporary stream closes at the end of this statement, so the contents are written
        // out before the path is returned.
        std::ofstream(path, std::ios::binary) << contents;
        return path;
    }

    std::string folder;
};

TEST_F(FileReadingTest, GivesTheBytesUpToTheMostAsked) {
    // The explicit length keeps the zero byte and what follows it: 9 letters, the zero, and \r\n
    // make 12.
    const std::string bytes = std::string("Ironguard\0\r\n", 12) + std::string(200000, 'x');
    const std::string path = make("army.Army", bytes);
    const Result<std::string> whole = readFileContents(path);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole.value(), bytes);
    const Result<std::string> start = readFileContents(path, 10);
    ASSERT_TRUE(start);
    EXPECT_EQ(start.value(), std::string("Ironguard\0", 10));
}

TEST_F(FileReadingTest, AFailureIsTheSystemsAboutThePath) {
    fs::create_directory(folder + "/sub");
    // A folder can be opened for reading on Linux and fails at the read itself, hence EISDIR. The
    // last path has a zero byte inside, and the failure must still carry all three of its bytes.
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {folder + "/gone.Army", ENOENT},
        {folder + "/sub", EISDIR},
        {"", ENOENT},
        {std::string("a\0b", 3), ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Result<std::string> read = readFileContents(c.path);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.failure(), systemFailure(c.error, c.path));
    }
}

}  // namespace
}  // namespace haldrim
