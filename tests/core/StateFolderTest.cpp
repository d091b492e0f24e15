/*
 * Pins the state folder: haldrim under an absolute state home, else under .local/state in the home
 * folder, where a null, empty or relative state home is passed over and a null or relative home
 * gives an empty path.
 */
#include <gtest/gtest.h>

#include "core/StateFolder.h"

namespace haldrim {
namespace {

TEST(StateFolderTest, FollowsTheStateHomeElseTheHomeFolder) {
    EXPECT_EQ(stateFolderOf("/x/state", "/home/gm"), "/x/state/haldrim");
    EXPECT_EQ(stateFolderOf(nullptr, "/home/gm"), "/home/gm/.local/state/haldrim");
    EXPECT_EQ(stateFolderOf("", "/home/gm"), "/home/gm/.local/state/haldrim");
    EXPECT_EQ(stateFolderOf("relative/state", "/home/gm"), "/home/gm/.local/state/haldrim");
    EXPECT_EQ(stateFolderOf(nullptr, nullptr), "");
    EXPECT_EQ(stateFolderOf(nullptr, "relative"), "");
}

}  // namespace
}  // namespace haldrim
