/*
 * Lets the user choose campaign settings, runs the forecast and shows it as text, two bar charts
 * and a table of survivors. run() takes the settings, copies the armies, has the campaigns fought
 * and passes tally and armies to showReport(). That keeps both in m_fought, from which the export
 * callback builds its document, so an export tells of the last finished run and not of fields
 * changed since. Before the first run there is nothing to export, and the charts and the table
 * stay hidden.
 */
#include "gui/CampaignWindow.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "form/MainForm.h"
#include "gui/BarChartView.h"
#include "gui/CampaignSideRulesFields.h"
#include "gui/QtConversions.h"
#include "gui/ReportExportActions.h"
#include "gui/ScrolledContent.h"
#include "gui/UnitTable.h"
#include "gui/WindowLanguage.h"
#include "session/CampaignSummary.h"
#include "session/Program.h"

#include "battle/CombatTab.h"
#include "core/ProgramTitle.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr int kWindowWidth = 1060;
constexpr int kWindowHeight = 680;
constexpr int kMostCampaigns = 1000000;
constexpr int kDefaultSeed = 1;
constexpr char kContext[] = "haldrim::CampaignWindow";
constexpr char kTitle[] = QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "Campaign Forecast");
constexpr char kRun[] = QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "&Run");
constexpr char kToTheLastSoldier[] =
    QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "0 % (to the last soldier)");
constexpr char kCampaigns[] = QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "&Campaigns:");
constexpr char kMostBattles[] = QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "&Most battles in a campaign:");
constexpr char kBreakAt[] =
    QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "&Break when below (of its starting soldiers):");
constexpr char kSeed[] = QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "&Seed:");
constexpr char kBattlesChartName[] = QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "Campaign lengths");
constexpr char kStandingChartName[] = QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "Sides still standing");
constexpr char kEndedTitle[] =
    QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "Campaigns that ended after battle k");
constexpr char kStandingTitle[] =
    QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "Still standing after battle k");
constexpr char kBattleAxis[] = QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "battle k");
constexpr char kEndedSeries[] = QT_TRANSLATE_NOOP("haldrim::CampaignWindow", "Ended");
constexpr char kBadSeed[] = "The seed must be a whole number from 0 to 18446744073709551615.";

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// Position k of the percentages stands for battle k + 1, so {40, 60} becomes a bar of 40 labelled
// 1 and a bar of 60 labelled 2. An empty vector gives no bars.
std::vector<ChartBar> afterBattleBars(const std::vector<double>& percents) {
    std::vector<ChartBar> bars;
    for (std::size_t k = 0; k < percents.size(); ++k) {
        bars.push_back({decimalText(static_cast<std::int64_t>(k + 1)), percents[k]});
    }
    return bars;
}

}  // namespace

CampaignWindow::CampaignWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_program(program),
      m_campaigns(new QSpinBox(this)),
      m_maxBattles(new QSpinBox(this)),
      m_breakAt(new QDoubleSpinBox(this)),
      m_seed(new QLineEdit(QString::number(kDefaultSeed), this)),
      m_sideRules(new CampaignSideRulesFields(this)),
      m_run(new QPushButton(translated(kRun), this)),
      m_report(new QLabel(this)),
      m_battles(new BarChartView(program.form().locale, this)),
      m_standing(new BarChartView(program.form().locale, this)),
      m_survivors(makeUnitTable(shownText(textContext::kReport, kStartSoldiersHeading),
                                shownText(textContext::kReport, kAverageSurvivorsHeading), this)) {
    // The fields take their starting values from a default-made CampaignSettings, so those
    // defaults are kept in one place.
    const CampaignSettings defaults;
    setObjectName(QStringLiteral("CampaignWindow"));
    setWindowTitle(translated(kTitle));
    // The range must come before the value: a new spin box allows 0 to 99, and setValue() would
    // cut a larger number to 99.
    m_campaigns->setRange(1, kMostCampaigns);
    m_campaigns->setValue(defaults.campaigns);
    m_campaigns->setGroupSeparatorShown(true);
    m_maxBattles->setRange(1, kMaxCampaignBattles);
    m_maxBattles->setValue(defaults.maxBattles);
    m_breakAt->setRange(0.0, 100.0);
    m_breakAt->setDecimals(1);
    m_breakAt->setSuffix(QStringLiteral(" %"));
    m_breakAt->setValue(defaults.sides[0].breakAtPercent);
    m_breakAt->setSpecialValueText(translated(kToTheLastSoldier));
    // The largest 64-bit seed has 20 digits, but the pattern also lets through an empty text and
    // numbers such as 99999999999999999999. settings() turns those down when it converts the text.
    m_seed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), m_seed));

    auto* fields = new QFormLayout;
    // A long label goes above its field when the window is narrow.
    fields->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // addRow() makes each field the buddy of its label, so the key marked with & in the label's
    // text moves the focus to the field.
    fields->addRow(translated(kCampaigns), m_campaigns);
    fields->addRow(translated(kMostBattles), m_maxBattles);
    fields->addRow(translated(kBreakAt), m_breakAt);
    fields->addRow(translated(kSeed), m_seed);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addWidget(m_sideRules);
    // Stretch 0 and the bottom alignment keep the button at its own size beside the taller fields;
    // the stretch added next takes the spare width.
    top->addWidget(m_run, 0, Qt::AlignBottom);
    top->addStretch();

    m_report->setWordWrap(true);
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* charts = new QHBoxLayout;
    charts->addWidget(m_battles);
    charts->addWidget(m_standing);

    auto* layout = new QVBoxLayout(&scrolledContent(*this));
    layout->addLayout(top);
    layout->addWidget(m_report);
    // The charts and the table share the spare height 3 to 2, while the fields and the report
    // text, without a stretch factor, take none of it.
    layout->addLayout(charts, 3);
    layout->addWidget(m_survivors, 2);
    // There is nothing to draw yet; showReport() makes all three visible once they are filled.
    m_battles->setVisible(false);
    m_standing->setVisible(false);
    m_survivors->setVisible(false);

    // The single field sets both sides' break points; each side's own may differ after it.
    connect(m_breakAt, &QDoubleSpinBox::valueChanged, m_sideRules, &CampaignSideRulesFields::breakBothAt);
    m_run->setDefault(true);
    connect(m_run, &QPushButton::clicked, this, &CampaignWindow::run);
    // Qt gives a default button the Enter key only inside a QDialog, which this window is not, so
    // Enter in the seed field is connected separately.
    connect(m_seed, &QLineEdit::returnPressed, this, &CampaignWindow::run);
    resize(kWindowWidth, kWindowHeight);
    attachReportExports(*this, program.form().dialogs,
                        {{m_battles, translated(kBattlesChartName).toStdString()},
                         {m_standing, translated(kStandingChartName).toStdString()}},
                        [this](const std::vector<ChartData>& shownCharts) -> std::optional<ReportDocument> {
                            // No document can be made until showReport() has stored a run.
                            if (!m_fought) {
                                return std::nullopt;
                            }
                            // The charts come from the caller as they are shown, while the figures
                            // come from the stored tally; the locale is read at the time of the
                            // export.
                            return campaignReport(windowTitle().toStdString(), *m_fought, shownCharts,
                                                  m_program.form().locale);
                        });
}

std::optional<CampaignSettings> CampaignWindow::settings() {
    bool ok = false;
    // The conversion fails on an empty text and on anything above 18446744073709551615, and ok
    // tells that apart from a real seed of 0.
    const qulonglong seed = m_seed->text().toULongLong(&ok);
    if (!ok) {
        m_program.form().dialogs.messageBox(
            {kBadSeed, std::string(kProgramTitle), MessageButtons::Ok, MessageIcon::Exclamation});
        // Puts the user back in the field to correct; the empty result makes run() stop before
        // anything is fought.
        m_seed->setFocus();
        return std::nullopt;
    }
    CampaignSettings settings;
    settings.campaigns = m_campaigns->value();
    settings.maxBattles = m_maxBattles->value();
    for (int side = 0; side < 2; ++side) {
        // The break points come from the side fields alone. m_breakAt is not read here, since it
        // only writes into them, so a side's own later change counts.
        settings.sides[side] = m_sideRules->rules(side);
    }
    settings.seed = seed;
    return settings;
}

void CampaignWindow::run() {
    const std::optional<CampaignSettings> chosen = settings();
    if (!chosen) {
        return;
    }
    // A copy taken before the forecast, so the survivors are set against the armies the campaigns
    // started with, even if the form's armies change afterwards.
    const Armies start = m_program.form().armies;
    m_run->setEnabled(false);
    const CampaignTally tally = forecastCampaigns(m_program, *chosen);
    m_run->setEnabled(true);
    showReport(tally, start);
}

void CampaignWindow::showReport(const CampaignTally& tally, const Armies& start) {
    const NumberLocale& locale = m_program.form().locale;
    // Replaces the previous run, so an export matches the charts and the table filled below.
    m_fought = FoughtCampaigns{tally, start};
    QStringList lines;
    for (const std::string& line : campaignReportLines(tally, start, locale)) {
        lines.append(toQt(line));
    }
    m_report->setText(lines.join(QLatin1Char('\n')));
    // Both charts draw on this one set of figures, so they describe the same campaigns.
    const CampaignFigures figures = figuresOf(tally);
    m_battles->showBars(translated(kEndedTitle), translated(kBattleAxis),
                        {{translated(kEndedSeries), afterBattleBars(figures.endedAfterPercent)}});
    // One set of bars for each side, in side order; sets of one chart must have the same
    // categories, here the battle numbers.
    m_standing->showBars(translated(kStandingTitle), translated(kBattleAxis),
                         {{toQt(shownSideName(0)), afterBattleBars(figures.sides[0].standingAfterPercent)},
                          {toQt(shownSideName(1)), afterBattleBars(figures.sides[1].standingAfterPercent)}});
    fillUnitTable(*m_survivors, survivorRows(tally, start), start, locale);
    // Shown only after filling, so the first run never brings up empty views; on later runs these
    // calls change nothing.
    m_battles->setVisible(true);
    m_standing->setVisible(true);
    m_survivors->setVisible(true);
}

}  // namespace haldrim
