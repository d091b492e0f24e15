/*
 * A whole Program is driven here from start-up to resizing, against a platform and a random source
 * that write their calls into one shared log. That log shows the order of the start-up steps, and
 * an observer bound to the form catches the army records midway. The other tests work the controls
 * and read the results from the form, including its geometry and the messages it raised.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "form/MainForm.h"
#include "session/Program.h"

#include "core/Random.h"

namespace haldrim::test {
namespace {

// The start-up's calls to the outside world, in the order they came: the
// clock seeding the dice, and the catalogue being looked for.
struct StartUpLog {
    std::vector<std::string> events;
};

class LoggingRandom final : public RandomSource {
public:
    explicit LoggingRandom(StartUpLog& log) : m_log(log) {}
    // A fixed draw makes rolls predictable; the test that clicks Roll All relies on it for a die
    // of 11.
    double uniform() override { return 0.5; }
    void seedFromClock() override { m_log.events.emplace_back("seed"); }

private:
    StartUpLog& m_log;
};

class LoggingPlatform final : public FakePlatform {
public:
    // The folder is a path not expected to exist, so a catalogue lying on the machine does not
    // affect the tests.
    explicit LoggingPlatform(StartUpLog& log) : m_log(log) { folder = "/nonexistent-haldrim-folder"; }
    std::string programFolder() override {
        // Logged before passing the call on, so the event takes its place in the order even though
        // the fake gives the answer.
        m_log.events.emplace_back("catalogue");
        return FakePlatform::programFolder();
    }

private:
    StartUpLog& m_log;
};

class ProgramTest : public ::testing::Test {
protected:
    // The log comes first because the platform and random source keep references to it, and the
    // program follows because it is given both. The form is a reference into the program, so it
    // must come last.
    StartUpLog log;
    LoggingPlatform platform{log};
    LoggingRandom random{log};
    Program program{platform, random};
    MainForm& form = program.form();
};

// Keeps the three records as they stood when the tab strip's handler first
// touched the army frame, the last step of the start-up.
class TabShownObserver final : public ControlObserver {
public:
    explicit TabShownObserver(MainForm& form) : m_form(form) {}
    void controlChanged(Control& control) override {
        // Controls are told apart by address. Once armies holds a value, later changes to the
        // frame are ignored, so the copy stays as it was at the first one.
        if (&control == &m_form.FrameArmy && !armies) {
            armies = m_form.armies;
        }
    }
    void controlAdded(Control& /*control*/) override {}

    std::optional<Armies> armies;

private:
    MainForm& m_form;
};

TEST_F(ProgramTest, StartUpGivesBothSlotsTheEditedArmyBeforeShowingSideA) {
    TabShownObserver observer(form);
    form.bind(&observer);
    program.Form_Load();
    // The observer is a local and the form belongs to the fixture, so it is unbound before it goes
    // out of scope.
    form.bind(nullptr);

    // Without this check a frame that never changed would leave the optional empty, and the lines
    // below would read through it.
    ASSERT_TRUE(observer.armies);
    // Each faces the other's level from the start.
    ArmyRecord facing = observer.armies->CurArmy;
    // Both sides hold the same army, so the level each one faces is its own AvgLevel. That is the
    // only field in which the side records may differ from CurArmy.
    facing.OtherLevel = facing.AvgLevel;
    EXPECT_EQ(observer.armies->SideArmy[0], facing);
    EXPECT_EQ(observer.armies->SideArmy[1], facing);
    EXPECT_EQ(form.selectedTab(), kTabSideA);
    EXPECT_TRUE(form.FrameArmy.visible());
    EXPECT_FALSE(form.FrameCombat.visible());
}

TEST_F(ProgramTest, StartUpCopiesSideAIntoSideBAndShowsIt) {
    // The records are filled directly, before start-up, with different names on the two sides.
    // \"Beta\" must be gone afterwards, which shows that Side B is overwritten and not merely
    // filled when empty.
    form.armies.SideArmy[0].ArmyName = "Alpha";
    form.armies.SideArmy[0].UnitType[0] = "Pikemen";
    form.armies.SideArmy[0].UnitNum[0] = 120;
    form.armies.SideArmy[1].ArmyName = "Beta";

    program.Form_Load();

    const Armies& armies = form.armies;
    EXPECT_EQ(armies.SideArmy[1].ArmyName, "Alpha");
    EXPECT_EQ(armies.SideArmy[1].UnitType[0], "Pikemen");
    EXPECT_EQ(armies.SideArmy[1].UnitNum[0], 120);
    EXPECT_EQ(armies.SideArmy[0], armies.CurArmy);
    EXPECT_EQ(form.txtArmyName.text(), "Alpha");
    EXPECT_EQ(form.txtUnitNum[0].text(), "120");
}

TEST_F(ProgramTest, StartUpSeedsTheDiceOnceBeforeReadingTheCatalogue) {
    program.Form_Load();

    // front() on an empty vector is undefined, so the test stops here if nothing was logged.
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events.front(), "seed");
    EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "seed"), 1);
    EXPECT_NE(std::find(log.events.begin(), log.events.end(), "catalogue"), log.events.end());
}

TEST_F(ProgramTest, TabStripHasTheThreeTabs) {
    const auto& tabs = form.TabStrip.tabs();
    ASSERT_EQ(tabs.size(), 3U);
    EXPECT_EQ(tabs[0].caption, "Army: Side A");
    EXPECT_EQ(tabs[0].toolTip, "Create an army and set it's modifiers");
    EXPECT_EQ(tabs[1].caption, "Army: Side B");
    EXPECT_EQ(tabs[1].toolTip, "");
    EXPECT_EQ(tabs[2].caption, "Run Combat");
    EXPECT_EQ(tabs[2].toolTip, "");
}

TEST_F(ProgramTest, WindowControlsStartAtTheirDesignGeometry) {
    const struct {
        const Control& control;
        Rect geometry;
    } cases[] = {
        {form.TabStrip, {0, 45, 12840, 9255}},
        {form.FrameArmy, {120, 480, 12600, 8715}},
        {form.FrameMisc, {6360, 360, 6135, 8295}},
        {form.FrameCombat, {120, 360, 12255, 8895}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.control.geometry(), c.geometry) << c.control.name();
    }
    EXPECT_EQ(form.FrameMisc.parent(), &form.FrameArmy);
}

// Each layer's controls answer as the program needs them to, once built.
TEST_F(ProgramTest, EveryLayerAnswersItsControls) {
    program.Form_Load();
    platform.messages.clear();
    form.txtUnitNum[0].setText("40");
    EXPECT_EQ(form.txtTotalNo.text(), "40");

    form.TabStrip.select(kTabCombat);
    EXPECT_TRUE(form.FrameCombat.visible());
    // The die's 11 and the bonus of 20 make the 31 expected in Side A's result box.
    form.cmdRollAll.click();  // every die is an 11; 40 against none gives Side A +20
    EXPECT_EQ(form.txtResult[0].text(), "31");
    EXPECT_EQ(form.lblWinner.caption(), "Side A");
    // Side A's 40 soldiers become 35, so the winner loses soldiers too.
    form.cmdApplyCasualties[0].click();
    EXPECT_EQ(form.txtANum[0].text(), "35");

    // The combat tab is still selected, so loading and saving are both refused with one message
    // each. That accounts for the count of two; the text checked is the one for saving.
    form.cmdLoadArmy.click();
    form.cmdSaveArmy.click();
    ASSERT_EQ(platform.messages.size(), 2U);
    EXPECT_EQ(platform.messages[1].text,
              "Please click on either the Side A or Side B tab before using this menu.");
    form.cmdSimulate.click();
    EXPECT_EQ(platform.inputs.size(), 1U);
}

TEST_F(ProgramTest, ResizeUsesTheScreensTwipsPerPixel) {
    // At 12 twips a pixel, the 48 taken off the tab strip is four pixels and the 96 taken off the
    // frame is eight. The strip becomes 12792 wide; the frame also loses its left offset of 120
    // and becomes 12624. Its height is 9600 less its top of 360 and the same 96, which is 9144.
    platform.twipsX = 12.0;
    program.Form_Resize(12840, 9600, false);

    EXPECT_EQ(form.TabStrip.geometry().width, 12840 - 48);
    EXPECT_EQ(form.FrameCombat.geometry().width, 12840 - 120 - 96);
    EXPECT_EQ(form.FrameCombat.geometry().height, 9600 - 360 - 96);
}

TEST_F(ProgramTest, MinimizedWindowKeepsEverySize) {
    const Rect before = form.FrameCombat.geometry();
    // A size of zero run through the same sums would give the frame a negative width, so the
    // minimized flag has to leave the geometry alone.
    program.Form_Resize(0, 0, true);

    EXPECT_EQ(form.FrameCombat.geometry(), before);
    EXPECT_EQ(form.TabStrip.geometry().width, 12840);
}

}  // namespace
}  // namespace haldrim::test
