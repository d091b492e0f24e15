/*
 * Checks that the entries of the tool window table do not clash with one another and that looking
 * one up by name leads back to the table.
 */
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string_view>

#include "ui/HelpTopics.h"
#include "ui/ToolWindows.h"

namespace haldrim::test {
namespace {

TEST(ToolWindowsTest, EachHasItsOwnNameShortcutAndHelpPage) {
    std::set<std::string_view> names;
    std::set<std::string_view> shortcuts;
    std::set<int> topics;
    for (const ToolWindow& tool : toolWindows()) {
        // A repeated insert gives false in second, so a clash is reported under the later tool's
        // name.
        EXPECT_TRUE(names.insert(tool.name).second) << tool.name;
        EXPECT_TRUE(shortcuts.insert(tool.shortcut).second) << tool.name;
        EXPECT_TRUE(topics.insert(tool.helpTopic).second) << tool.name;
        EXPECT_NE(helpPage(tool.helpTopic), kHelpContentsPage) << tool.name << " has a page of its own";
    }
    EXPECT_EQ(topics, (std::set<int>{1200, 1210, 1220}));
}

TEST(ToolWindowsTest, AToolWindowIsFoundByItsName) {
    for (const ToolWindow& tool : toolWindows()) {
        // Equal addresses show that the lookup hands out the table's own entry, not a copy.
        EXPECT_EQ(&toolWindow(tool.name), &tool);
    }
    EXPECT_THROW(toolWindow("mnuAbout"), std::out_of_range);
}

}  // namespace
}  // namespace haldrim::test
