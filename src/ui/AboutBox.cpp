/*
 * Builds the About box as a set of plain controls and keeps at most one of them open. The
 * constructor of FrmAbout fixes places and constant texts, and Form_Load fills in the title and
 * version. AboutBox pairs that form with a window from the factory; both live from the About
 * command until Form_Unload drops them.
 */
#include "ui/AboutBox.h"

#include <string_view>
#include <utility>

#include "core/ProgramTitle.h"
#include "core/TextLookup.h"
#include "ui/LegalNoticeText.h"
#include "ui/ProgramVersion.h"

namespace haldrim {

namespace {

constexpr std::string_view kAbout = "About %1";
constexpr std::string_view kVersion = "Version %1";
constexpr char kLicenceName[] = "Open Gaming License Version 1.0a";
constexpr char kDisclaimer[] = "Disclaimer: Use this program at your own risk.";
constexpr char kOk[] = "OK";

constexpr float kTitlePointSize = 12.0F;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kWhite = 0xFFFFFF;

}  // namespace

FrmAbout::FrmAbout() : Line1{Line("Line1(0)", kWhite), Line("Line1(1)", kGrey)} {
    picIcon.setGeometry({120, 120, 1680, 1680});
    lblTitle.setGeometry({1890, 240, 3045, 480});
    lblTitle.setBold(true);
    lblTitle.setPointSize(kTitlePointSize);
    lblVersion.setGeometry({1890, 780, 3045, 225});
    Label1.setGeometry({-120, 1560, 7095, 255});
    Label1.setBold(true);
    Label1.setAlignment(Label::Alignment::Center);
    Label1.setCaption(kLicenceName);
    TextOGL.setGeometry({120, 1920, 5535, 1785});
    TextOGL.setMultiLine(true, true);
    TextOGL.setReadOnly(true);
    TextOGL.setText(kLegalNotice);
    // Both lines end at x = 5654, so each width is that less its own left edge. They lie 15 twips
    // apart, one pixel at 96 dpi.
    Line1[1].setGeometry({90, 3765, 5654 - 90, 0});
    Line1[0].setGeometry({105, 3780, 5654 - 105, 0});
    lblDisclaimer.setGeometry({255, 3945, 3870, 825});
    lblDisclaimer.setCaption(kDisclaimer);
    cmdOK.setGeometry({4245, 3945, 1260, 345});
    cmdOK.setCaption(kOk);
    cmdOK.setDefault(true);
    // The grey line is drawn first so the white one lies over its lower edge.
    m_controls = {&picIcon,  &lblTitle, &lblVersion,    &Label1, &TextOGL,
                  &Line1[1], &Line1[0], &lblDisclaimer, &cmdOK};
}

void FrmAbout::Form_Load() {
    caption = lookUpComposed(textContext::kForm, kAbout, {kProgramTitle});
    lblVersion.setCaption(lookUpComposed(textContext::kForm, kVersion, {programVersion()}));
    lblTitle.setCaption(kProgramTitle);
}

AboutBox::AboutBox(WindowFactory factory) : m_factory(std::move(factory)) {}

AboutBox::~AboutBox() = default;

void AboutBox::mnuAbout_Click() {
    if (m_form) {
        m_window->bringToFront();
        return;
    }
    m_form = std::make_unique<FrmAbout>();
    m_form->Form_Load();
    // Set before the factory runs, yet m_window is read only on a click, when it has been
    // assigned.
    m_form->cmdOK.onClick = [this] { m_window->close(); };
    m_window = m_factory(*m_form);
}

void AboutBox::Form_Unload() {
    // The window goes before the form, since the factory gave it a reference to that form.
    m_window.reset();
    m_form.reset();
}

}  // namespace haldrim
