#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <system_error>

#include "FakePlatform.h"
#include "form/MainForm.h"

#include "army/CheckFile.h"
#include "core/Random.h"

namespace haldrim {
namespace {

namespace fs = std::filesystem;

class CheckFileTest : public testing::Test {
protected:
    CheckFileTest() {
        std::string pattern = testing::TempDir() + "haldrim-check-XXXXXX";
        folder = ::mkdtemp(pattern.data());
    }
    ~CheckFileTest() override {
        std::error_code error;
        fs::remove_all(folder, error);
    }

    std::string make(const std::string& name) {
        const std::string path = folder + "/" + name;
        std::ofstream(path) << "x";
        return path;
    }

    std::string folder;
    // Declared before form, which is built from these two; members are made in this order and
    // destroyed in reverse, so both outlive the form.
    test::FakePlatform platform;
    ScriptedRandom random;
    MainForm form{platform, random};
};

TEST_F(CheckFileTest, AnExistingFileIsAcceptedSilently) {
    EXPECT_TRUE(CheckFile(form, make("modif.txt")));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CheckFileTest, AMissingFileIsNamedInFullInTheNotice) {
    fs::create_directory(folder + "/a folder");
    for (const std::string& path : {folder + "/modif.txt", folder + "/a folder"}) {
        platform.messages.clear();
        const Result<> checked = CheckFile(form, path);
        ASSERT_FALSE(checked) << path;
        ASSERT_EQ(platform.messages.size(), 1U) << path;
        const MessageRequest& notice = platform.messages[0];
        // The failure is what the user was told.
        EXPECT_EQ(checked.failure().description, notice.text);
        EXPECT_EQ(checked.failure().about, path);
        EXPECT_EQ(notice.text, "File '" + path +
                                   "' not found. Make sure the file hasn't been moved or deleted. Please "
                                   "reinstall the program if this occurs again.");
        EXPECT_EQ(notice.title, "File Not Found");
        EXPECT_EQ(notice.buttons, MessageButtons::Ok);
        EXPECT_EQ(notice.icon, MessageIcon::Exclamation);
    }
}

}  // namespace
}  // namespace haldrim
