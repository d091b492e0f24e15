/*
 * Puts the program together around one main form and starts it. The constructor lays out the
 * controls and wires their handlers; Form_Load then reads the modifier catalogue and starts both
 * sides, after which armies can be opened from paths. Both forms of Form_Load go through startWith
 * and differ just in where the catalogue comes from.
 */
#include "session/Program.h"

#include "army/ArmyTab.h"
#include "army/EditingCycle.h"
#include "army/MiscModifiers.h"
#include "battle/ApplyCasualties.h"
#include "battle/CombatTab.h"
#include "files/ArmyFileCommands.h"
#include "ui/ArmyTabLayout.h"
#include "ui/CombatTabLayout.h"
#include "ui/HelpTopics.h"
#include "ui/LayoutTable.h"
#include "ui/WindowLayout.h"

namespace haldrim {

namespace {

constexpr char kTabSideACaption[] = "Army: Side A";
constexpr char kTabSideATip[] = "Create an army and set it's modifiers";
constexpr char kTabSideBCaption[] = "Army: Side B";
constexpr char kTabCombatCaption[] = "Run Combat";

void layoutWindowFrames(MainForm& form) {
    form.TabStrip.addTab(kTabSideACaption, kTabSideATip);
    form.TabStrip.addTab(kTabSideBCaption);
    form.TabStrip.addTab(kTabCombatCaption);
    form.TabStrip.setGeometry({0, 45, 12840, 9255});
    // Three tabs share two pages, as both armies are edited on FrameArmy.
    const Placement pages[] = {
        {.control = &form.FrameArmy, .rect = {120, 480, 12600, 8715}, .topic = topic::kArmyTab},
        {.control = &form.FrameCombat, .rect = {120, 360, 12255, 8895}, .topic = topic::kCombatTab},
    };
    place(form, pages);
}

}  // namespace

Program::Program(PlatformParts platform, RandomSource& random) : m_form(platform, random) {
    // Layout comes before wiring, so setting up the controls can't run a handler wired below.
    layoutWindowFrames(m_form);
    layoutArmyTab(m_form);
    layoutCombatTab(m_form);
    wireArmyTab(m_form);
    wireCombatTab(m_form);
    wireApplyCasualties(m_form);
    wireArmyFiles(m_form);
}

void Program::Form_Load() {
    startWith([this] { ReadMiscMod(m_form); });
}

void Program::Form_Load(const std::vector<StandInRow>& catalogue) {
    // Capturing the catalogue by reference is enough because startWith calls the function before
    // it returns.
    startWith([this, &catalogue] { ReadStandInMiscMod(m_form, catalogue); });
}

void Program::startWith(const std::function<void()>& readCatalogue) {
    Armies& armies = m_form.armies;
    armies.CurArmy = armies.SideArmy[0];
    m_form.random.seedFromClock();
    readCatalogue();
    startBothSides(m_form);
    m_savedArmies.started();
}

void Program::openArmies(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        return;
    }
    // A battle file is recognised when it is the sole path; among several, a path is loaded as an
    // army.
    if (paths.size() == 1 && isBattleFilePath(paths.front())) {
        openBattleFile(*this, paths.front());
        return;
    }
    // The first path goes to Side A and the second to Side B; further ones are ignored.
    for (int side = 0; side < 2 && side < static_cast<int>(paths.size()); ++side) {
        // loadArmyFrom is given no side, so the tab has to be selected first.
        m_form.TabStrip.select(kTabSideA + side);
        loadArmyFrom(paths[static_cast<std::size_t>(side)]);
    }
    m_form.TabStrip.select(kTabSideA);
}

void Program::Form_Resize(double clientWidth, double clientHeight, bool minimized) {
    // A minimized window keeps its last layout.
    if (minimized) {
        return;
    }
    layoutWindow(m_form, clientWidth, clientHeight, m_form.surroundings.twipsPerPixelX());
}

}  // namespace haldrim
