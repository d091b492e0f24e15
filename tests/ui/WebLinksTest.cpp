/*
 * Checks which web address each menu index stands for, and that choosing one hands the address to
 * the platform.
 */
#include <string>

#include "ShellFixture.h"

#include "ui/WebLinks.h"

namespace haldrim::test {
namespace {

const std::string kCampaign = HALDRIM_CAMPAIGN_SITE;
const std::string kSibling = HALDRIM_SIBLING_SITE;

// Expected addresses are built from the same two site macros, so a changed site needs no edit
// here.
TEST(WebLinksTest, EachIndexHasItsPage) {
    const struct {
        std::int16_t index;
        std::string address;
    } cases[] = {
        {1, kCampaign},
        {3, kCampaign + "/battle.html"},
        {7, kSibling + "/home.shtml"},
        {9, kSibling + "/download.shtml"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(webAddress(c.index), c.address) << c.index;
    }
}

TEST(WebLinksTest, OtherIndexesGiveAnEmptyAddress) {
    // Covers the gaps between the known indexes and both ends of the 16-bit range.
    for (const std::int16_t index :
         std::initializer_list<std::int16_t>{0, 2, 4, 5, 6, 8, 10, -1, -32768, 32767}) {
        EXPECT_EQ(webAddress(index), "") << index;
    }
}

// Pages are appended with their own slash, so a site ending in one would give a double slash.
TEST(WebLinksTest, TheSitesAreSetAndCarryNoTrailingSlash) {
    for (const std::string& site : {kCampaign, kSibling}) {
        EXPECT_TRUE(site.starts_with("https://") || site.starts_with("http://")) << site;
        EXPECT_FALSE(site.ends_with("/")) << site;
    }
}

using WebLinkCommandTest = ShellFixture;

TEST_F(WebLinkCommandTest, TheAddressGoesToTheDesktopAndNothingIsShown) {
    mnuWeb_Click(form(), 3);
    // Index 4 has no page, yet its empty address is still passed on.
    mnuWeb_Click(form(), 4);
    EXPECT_EQ(platform.openedUrls, (std::vector<std::string>{kCampaign + "/battle.html", ""}));
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace haldrim::test
