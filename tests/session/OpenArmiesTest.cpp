/*
 * Opening army files through program.openArmies is tested here with real encoded files in a
 * temporary folder. Each test passes paths in, then reads the form's side records, selected tab,
 * text boxes and the messages the platform kept. SetUp runs Form_Load first and then empties the
 * message list, so whatever a test finds there comes from its own calls.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "../files/TempFolder.h"
#include "ShellFixture.h"

#include "core/ArmyRecord.h"
#include "files/ArmyFileCodec.h"

namespace haldrim::test {
namespace {

class OpenArmiesTest : public ShellFixture {
protected:
    void SetUp() override {
        program.Form_Load();
        platform.messages.clear();
    }

    // The name serves as both ArmyName and file name, so two armies in one test need different
    // names or they would share a path.
    std::string armyFile(const std::string& name, std::int32_t soldiers) {
        ArmyRecord army;
        army.ArmyName = name;
        army.UnitNum[0] = soldiers;
        const std::string path = folder.file(name + ".Army");
        writeBytes(path, encodeArmy(army).bytes);
        return path;
    }

    TempFolder folder;
};

TEST_F(OpenArmiesTest, FirstGoesToSideASecondToSideBAndSideAIsShown) {
    program.openArmies({armyFile("Iron Legion", 300), armyFile("Hill Clans", 100)});
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(form().armies.SideArmy[0].ArmyName, "Iron Legion");
    EXPECT_EQ(form().armies.SideArmy[1].ArmyName, "Hill Clans");
    EXPECT_EQ(form().selectedTab(), kTabSideA);
    EXPECT_EQ(form().txtArmyName.text(), "Iron Legion");
    EXPECT_EQ(form().txtTotalMod[0].text(), "4");  // 3 to 1
    EXPECT_EQ(form().txtTotalMod[1].text(), "0");
}

TEST_F(OpenArmiesTest, OneFileLoadsOnSideAAndNoneChangesNothing) {
    program.openArmies({});
    EXPECT_EQ(form().armies.SideArmy[0].ArmyName, "");
    program.openArmies({armyFile("Iron Legion", 300)});
    EXPECT_EQ(form().armies.SideArmy[0].ArmyName, "Iron Legion");
    EXPECT_EQ(form().armies.SideArmy[1].ArmyName, "");
}

TEST_F(OpenArmiesTest, FilesThatCannotBeLoadedAreReportedAsLoadReportsThem) {
    const std::string damaged = folder.file("Short.Army");
    writeBytes(damaged, "short");
    // Both paths fail for different reasons, and the messages must come in the order of the paths:
    // the missing file first, then the damaged one.
    program.openArmies({folder.file("Missing.Army"), damaged});
    ASSERT_EQ(platform.messages.size(), 2U);
    EXPECT_EQ(platform.messages[0].text, "File not found: " + folder.file("Missing.Army"));
    EXPECT_EQ(platform.messages[1].buttons, MessageButtons::AbortRetryIgnore);
    EXPECT_NE(platform.messages[1].text.find("Error 1001"), std::string::npos);
    EXPECT_EQ(form().armies.SideArmy[1].ArmyName, "");
    EXPECT_EQ(form().selectedTab(), kTabSideA);
}

}  // namespace
}  // namespace haldrim::test
