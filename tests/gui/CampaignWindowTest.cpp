/*
 * Opens the campaign forecast over a main window in which a battle has been fought, sets its
 * fields, runs it and checks the settings, report, table and chart that follow. Tests reach the
 * window through open(), then either click the run button or call run() directly. The fake
 * platform takes the place of progress displays and message boxes: it can cancel a run and keeps
 * the messages for inspection. A fixed seed makes runs repeatable, so two reports can be compared
 * word for word.
 */
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "StartedWindow.h"
#include "form/ModelSnapshot.h"
#include "gui/BarChartView.h"
#include "gui/CampaignSideRulesFields.h"
#include "gui/CampaignWindow.h"
#include "gui/ToolWindowOwner.h"

namespace haldrim::test {
namespace {

class CampaignWindowTest : public StartedWindow {
protected:
    void SetUp() override {
        StartedWindow::SetUp();
        fightABattle();
    }

    // Takes the user's way in, the shortcut, then looks through the top-level widgets, because the
    // campaign window is not a child inside the main one. It throws when none is visible: a
    // function that returns a reference has no empty result to give, and gtest's fatal assertions
    // work only in functions returning void.
    CampaignWindow& open() {
        QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
        settle();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* campaign = qobject_cast<CampaignWindow*>(widget);
                campaign != nullptr && campaign->isVisible()) {
                return *campaign;
            }
        }
        throw std::logic_error("Ctrl+G opened no campaign window");
    }
};

TEST_F(CampaignWindowTest, OpensWithTheDefaultSettings) {
    CampaignWindow& campaign = open();
    EXPECT_TRUE(campaign.isVisible());
    // Asking for the window again must yield the same object, hence the comparison of addresses.
    EXPECT_EQ(&window->toolWindows().show<CampaignWindow>("mnuCampaignForecast"), &campaign) << "one window";
    EXPECT_EQ(campaign.campaigns().value(), 10000);
    EXPECT_EQ(campaign.maxBattles().value(), 20);
    const std::optional<CampaignSettings> settings = campaign.settings();
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->sides[0].breakAtPercent, 0.0);
    EXPECT_EQ(settings->sides[1].breakAtPercent, 0.0);
    EXPECT_EQ(settings->seed, 1U);
}

TEST_F(CampaignWindowTest, RunReportsAndLeavesTheArmiesAndCombatTabAsTheyWere) {
    CampaignWindow& campaign = open();
    campaign.campaigns().setValue(300);
    campaign.seed().setText("42");
    // Taken after the window's own fields are set and before the run, so any difference afterwards
    // comes from the run.
    const ModelSnapshot before = takeSnapshot(form());
    QTest::mouseClick(&campaign.runButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(takeSnapshot(form()), before);
    const QString report = campaign.report().text();
    EXPECT_TRUE(report.startsWith("300 campaigns of up to 20 battles")) << report.toStdString();
    EXPECT_TRUE(report.contains("Side A is left standing: ")) << report.toStdString();
    EXPECT_TRUE(report.contains("Neither side: ")) << report.toStdString();
    EXPECT_TRUE(report.contains("Average number of battles: ")) << report.toStdString();
    // Asserted before the cells are read, since item() gives null for a cell that does not exist.
    ASSERT_EQ(campaign.survivors().rowCount(), 4);
    EXPECT_EQ(campaign.survivors().item(0, 1)->text(), "Knights");
    EXPECT_EQ(campaign.survivors().item(0, 2)->text(), "120");
    EXPECT_TRUE(campaign.battlesChart().isVisible());
    EXPECT_EQ(campaign.battlesChart().chart()->series().size(), 1);
    EXPECT_FALSE(platform.progressReports.empty()) << "the platform shows the progress";

    // The seed field still holds 42, so the second run must repeat every figure of the report,
    // averages included.
    QTest::mouseClick(&campaign.runButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(campaign.report().text(), report) << "the same seed fights the same campaigns";
}

TEST_F(CampaignWindowTest, CancelShowsTheCampaignsFoughtSoFar) {
    CampaignWindow& campaign = open();
    campaign.campaigns().setValue(2000);
    platform.cancelProgressAt = 1;
    campaign.run();
    const QString report = campaign.report().text();
    // The leading space leaves the number before it open: the test fixes the 2000 campaigns asked
    // for, not how many were fought before the cancel.
    EXPECT_TRUE(report.contains(" of 2000 campaigns.")) << report.toStdString();
}

TEST_F(CampaignWindowTest, EachSideGetsItsOwnRules) {
    CampaignWindow& campaign = open();
    // Goes first because this field overwrites both sides. The 40 set for side 1 below then
    // changes that side alone and leaves side 0 at 25.
    campaign.breakAt().setValue(25.0);
    CampaignSideRulesFields& rules = campaign.sideRules();
    EXPECT_EQ(rules.breakAt(0).value(), 25.0) << "the single field sets both sides";
    EXPECT_FALSE(rules.withdrawAfter(1).isEnabled());
    rules.breakAt(1).setValue(40.0);
    // The enum's value serves as the list index, so the entries of the combo box must stay in the
    // order of Withdrawal.
    rules.withdrawal(1).setCurrentIndex(static_cast<int>(Withdrawal::AfterBattles));
    EXPECT_TRUE(rules.withdrawAfter(1).isEnabled());
    rules.withdrawAfter(1).setValue(3);
    rules.withdrawal(0).setCurrentIndex(static_cast<int>(Withdrawal::WhenRouted));
    const std::optional<CampaignSettings> settings = campaign.settings();
    ASSERT_TRUE(settings.has_value());
    // The last number is the battle count: nothing here sets it for side 0, so it is still 1,
    // while side 1 has the 3 entered above.
    EXPECT_EQ(settings->sides[0], (CampaignSideRules{25.0, Withdrawal::WhenRouted, 1}));
    EXPECT_EQ(settings->sides[1], (CampaignSideRules{40.0, Withdrawal::AfterBattles, 3}));

    campaign.campaigns().setValue(200);
    campaign.run();
    const QString report = campaign.report().text();
    EXPECT_TRUE(
        report.contains(QStringLiteral("Side B falls when annihilated or when below 40.0 % of its "
                                       "soldiers and withdraws after 3 battles.")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral(" left the field alone: annihilated ")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral(" soldiers at the end: median "))) << report.toStdString();
    // Wants a figure, the ± sign and a second figure that ends the line, such as "is left
    // standing: 61.5 % ± 6.7".
    EXPECT_TRUE(
        report.contains(QRegularExpression(QStringLiteral("is left standing: [0-9.]+ % \u00B1 [0-9.]+\n"))))
        << report.toStdString();
}

TEST_F(CampaignWindowTest, ASeedThatIsNoNumberIsRefusedWithAMessage) {
    CampaignWindow& campaign = open();
    // One seed is empty; the other has twenty digits and exceeds 18446744073709551615, the largest
    // 64-bit value, so it must be refused and not wrapped round.
    for (const char* seed : {"", "99999999999999999999"}) {
        // Cleared on each pass, so that the count of one below belongs to this seed alone.
        platform.messages.clear();
        campaign.seed().setText(seed);
        campaign.run();
        ASSERT_EQ(platform.messages.size(), 1U) << seed;
        EXPECT_EQ(platform.messages[0].text,
                  "The seed must be a whole number from 0 to 18446744073709551615.");
        // An empty report shows that the refused seed started no run.
        EXPECT_TRUE(campaign.report().text().isEmpty());
    }
}

}  // namespace
}  // namespace haldrim::test
