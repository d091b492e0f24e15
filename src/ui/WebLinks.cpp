/*
 * Maps the index of a web-link menu item to an address and passes it to the form's help object to
 * open. Both site roots are macros that the build must define as string literals.
 */
#include "ui/WebLinks.h"

#include "form/MainForm.h"

namespace haldrim {

namespace {

// Fixed when the program is built.
constexpr char kCampaignSite[] = HALDRIM_CAMPAIGN_SITE;
constexpr char kSiblingSite[] = HALDRIM_SIBLING_SITE;

// Page paths begin with the slash, so the site roots are joined to them without adding one.
constexpr char kSystemPage[] = "/battle.html";
constexpr char kSiblingHomePage[] = "/home.shtml";
constexpr char kSiblingDownloadPage[] = "/download.shtml";

}  // namespace

std::string webAddress(std::int16_t index) {
    switch (index) {
        case kCampaignLink:
            return kCampaignSite;
        case kSystemLink:
            return std::string(kCampaignSite) + kSystemPage;
        case kSiblingLink:
            return std::string(kSiblingSite) + kSiblingHomePage;
        case kSiblingDownloadLink:
            return std::string(kSiblingSite) + kSiblingDownloadPage;
        // The separator's index ends up here too, as it has no page.
        default:
            return {};
    }
}

void mnuWeb_Click(MainForm& form, std::int16_t index) {
    OpenURL(form, webAddress(index));
}

void OpenURL(MainForm& form, const std::string& address) {
    form.help.openUrl(address);
}

}  // namespace haldrim
