/*
 * Checks which modif.txt is read at start: the one in the program's own folder comes first, then
 * the one in the configured data folder, and with neither a message names the first path. Each
 * test works in a throwaway installation, writes its catalogues into it and only then calls
 * start(), which leads through wire() to ReadMiscMod. The fake platform supplies the program
 * folder and collects the messages.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>

#include "ArmyTabFixture.h"

#include "army/MiscModifiers.h"

namespace haldrim::test {
namespace {

namespace fs = std::filesystem;

// A prefix as an installation lays it out: the program in bin/, its data in
// the folder the build was configured with.
class CatalogueLookupTest : public ArmyTabFixture {
protected:
    CatalogueLookupTest() {
        std::string pattern = testing::TempDir() + "haldrim-prefix-XXXXXX";
        prefix = ::mkdtemp(pattern.data());
        bin = prefix + "/bin";
        installed = bin + "/" HALDRIM_INSTALLED_DATA;
        fs::create_directories(bin);
        // bin already exists here, so a configured path that climbs out of it with .. can be
        // resolved.
        fs::create_directories(installed);
        platform.folder = bin;
    }
    ~CatalogueLookupTest() override {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        fs::remove_all(prefix, error);
    }

    void SetUp() override {}
    void wire() override {
        wireArmyTab(form());
        ReadMiscMod(form());
    }

    static void write(const std::string& folder, const char* name) {
        std::ofstream(folder + "/modif.txt", std::ios::binary) << name << "\r\n1\r\n";
    }
    // Element 0 is there even without a catalogue, so the first row read from one has index 1.
    std::string firstRow() { return form().chkMisc.size() > 1 ? form().chkMisc[1]->caption() : ""; }

    std::string prefix;
    std::string bin;
    std::string installed;
};

TEST_F(CatalogueLookupTest, TheInstalledDataFolderServesWhenNoneLiesBesideTheProgram) {
    write(installed, "Installed");
    start();
    EXPECT_EQ(firstRow(), "Installed (+1)");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(CatalogueLookupTest, TheCatalogueBesideTheProgramWins) {
    write(installed, "Installed");
    write(bin, "Beside");
    start();
    EXPECT_EQ(firstRow(), "Beside (+1)");
    EXPECT_EQ(form().chkMisc.size(), 2U);
}

TEST_F(CatalogueLookupTest, WithNeitherTheMessageNamesThePathBesideTheProgram) {
    start();
    EXPECT_EQ(form().chkMisc.size(), 1U);
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(platform.messages[0].title, "File Not Found");
    EXPECT_NE(platform.messages[0].text.find("'" + bin + "/modif.txt'"), std::string::npos)
        << platform.messages[0].text;
}

}  // namespace
}  // namespace haldrim::test
