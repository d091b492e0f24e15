/*
 * Checks that the main window and two tool windows stay readable under light and dark palettes,
 * whether the palette is there at the start or changes at run time. SetUp opens the window under
 * one palette and then sets the one to be looked at. The tests take text colours from palettes and
 * brushes but backgrounds from rendered pixels, and compare the two by their contrast ratio. The
 * application's palette is shared by the whole process, so TearDown puts the earlier one back.
 */
#include <QAbstractAxis>
#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "StartedWindow.h"
#include "form/MainForm.h"
#include "gui/BarChartView.h"
#include "gui/CampaignWindow.h"
#include "gui/OddsWindow.h"
#include "gui/ToolWindowOwner.h"

namespace haldrim::test {
namespace {

// The WCAG relative luminance of an sRGB colour.
double luminance(const QColor& color) {
    // Undoes the sRGB curve, which is straight near black and a power above: 0.5 becomes about
    // 0.214, while 0 and 1 stay as they are.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    // The order of the colours does not matter, as the lighter one is put on top. Black and white
    // give 1.05 / 0.05 = 21, two equal colours give 1.
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kLeastContrast = 4.5;

QPalette darkPalette() {
    // The constructor derives all roles from one grey; the roles the tests read are then set
    // apart, so that window, base and alternate base can be told from each other by pixel.
    QPalette palette(QColor(53, 53, 53));
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, QColor(238, 238, 236));
    palette.setColor(QPalette::Base, QColor(45, 45, 45));
    palette.setColor(QPalette::AlternateBase, QColor(70, 70, 70));
    palette.setColor(QPalette::Text, QColor(238, 238, 236));
    palette.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    palette.setColor(QPalette::Highlight, QColor(21, 83, 158));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

QPalette lightPalette() {
    return QApplication::style()->standardPalette();
}

// The palette the window opens with, and the one it is looked at with.
struct PaletteCase {
    const char* name;
    // Functions and not palettes, because the table below is built before the application exists,
    // and lightPalette needs the application's style.
    QPalette (*opening)();
    QPalette (*shown)();
};

const PaletteCase kPaletteCases[] = {
    {"DarkFromTheStart", darkPalette, darkPalette},
    {"DarkAtRunTime", lightPalette, darkPalette},
    {"LightFromTheStart", lightPalette, lightPalette},
    {"LightAfterDark", darkPalette, lightPalette},
};

std::string caseName(const ::testing::TestParamInfo<PaletteCase>& info) {
    return info.param.name;
}

// GoogleTest finds this by its name and prints a failing case with it, not as raw bytes.
void PrintTo(const PaletteCase& paletteCase, std::ostream* out) {
    *out << paletteCase.name;
}

QColor mostCommonColour(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    // A background covers more pixels than the letters on it, so the most frequent colour stands
    // for it. Of equally frequent colours the lowest value wins, as the map is sorted. The image
    // must have at least one pixel.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

QImage picture(QWidget& widget) {
    QImage image = widget.grab().toImage();
    // On a screen with ratio 2 a widget of 100 x 20 is grabbed as 200 x 40. Scaling back to the
    // widget's size lets callers use widget coordinates, and the default fast scaling blends no
    // new colours in.
    image.setDevicePixelRatio(1.0);
    return image.scaled(widget.size());
}

// Where a check box or an option writes its caption, beside the indicator.
QRect captionArea(QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool check = qobject_cast<QCheckBox*>(&button) != nullptr;
    return button.style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, &button);
}

// A widget's text colour and the colour it lies on, as the user sees it.
struct Ink {
    QColor text;
    QColor background;
};

std::optional<Ink> inkOf(QWidget& widget) {
    // Read from the palette because the smoothed edges of letters blur the text colour in the
    // picture.
    const QColor text = widget.palette().color(widget.foregroundRole());
    if (auto* label = qobject_cast<QLabel*>(&widget); label != nullptr && !label->text().isEmpty()) {
        return Ink{text, mostCommonColour(picture(widget))};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&widget);
        button != nullptr && !button->text().isEmpty()) {
        QImage image = picture(widget);
        // A push button's caption lies on its own face; for the others the indicator is cut off,
        // so that its colours are not counted.
        if (qobject_cast<QPushButton*>(&widget) == nullptr) {
            image = image.copy(captionArea(*button));
        }
        return Ink{text, mostCommonColour(image)};
    }
    if (auto* group = qobject_cast<QGroupBox*>(&widget); group != nullptr && !group->title().isEmpty()) {
        return Ink{text, mostCommonColour(picture(widget))};
    }
    if (qobject_cast<QLineEdit*>(&widget) != nullptr) {
        return Ink{text, mostCommonColour(picture(widget))};
    }
    if (auto* edit = qobject_cast<QTextEdit*>(&widget)) {
        // A text edit draws its text on the viewport, so the frame and scroll bars around it are
        // left out.
        return Ink{edit->palette().color(QPalette::Text), mostCommonColour(picture(*edit->viewport()))};
    }
    return std::nullopt;
}

class PaletteTest : public StartedWindow, public ::testing::WithParamInterface<PaletteCase> {
protected:
    PaletteTest() : StartedWindow(shippedData()) {}

    static std::string shippedData() {
        // Climbs from this source file to the project folder: /p/tests/gui/PaletteTest.cpp becomes
        // /p, and the result is /p/data.
        return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data").string();
    }

    void SetUp() override {
        m_before = QApplication::palette();
        // Has to precede the base SetUp for the window to open under it; the second palette comes
        // after, so that two of the cases go through a change at run time.
        QApplication::setPalette(GetParam().opening());
        StartedWindow::SetUp();
        QApplication::setPalette(GetParam().shown());
        settle();
        settle();
    }

    void TearDown() override {
        // The window goes first, so that it does not have to react to the palette being put back.
        StartedWindow::TearDown();
        QApplication::setPalette(m_before);
    }

    bool isDark() const { return GetParam().shown().color(QPalette::Window).lightness() < 128; }

    QPalette m_before;
};

TEST_P(PaletteTest, EveryTextOnEveryTabStandsOutFromItsBackground) {
    ASSERT_GE(form().chkMisc.size(), 2U);
    for (const int tab : {kTabSideA, kTabSideB, kTabCombat}) {
        form().TabStrip.select(tab);
        settle();
        int checked = 0;
        for (QWidget* widget : window->clientArea().findChildren<QWidget*>()) {
            if (!widget->isVisible() || !widget->isEnabled()) {
                continue;
            }
            const std::optional<Ink> ink = inkOf(*widget);
            if (!ink) {
                continue;
            }
            ++checked;
            EXPECT_GE(contrast(ink->text, ink->background), kLeastContrast)
                << "tab " << tab << ": " << widget->objectName().toStdString() << " "
                << ink->text.name().toStdString() << " on " << ink->background.name().toStdString();
        }
        // Without this a tab whose widgets were all skipped would pass unnoticed.
        EXPECT_GT(checked, 20) << "tab " << tab;
    }
}

TEST_P(PaletteTest, EverySecondMiscRowIsShadedAsThePaletteAsks) {
    ASSERT_GE(form().chkMisc.size(), 4U);
    const QColor shade =
        isDark() ? QApplication::palette().color(QPalette::AlternateBase) : QColor(240, 240, 240);
    for (std::size_t row = 0; row < 4; ++row) {
        auto* box = qobject_cast<QCheckBox*>(widgetOf(*form().chkMisc[row]));
        ASSERT_NE(box, nullptr);
        // Moves one pixel left and one down from the corner: (99, 0) becomes (98, 1). The far end
        // of the row is clear of the caption.
        const QColor background = picture(*box).pixelColor(captionArea(*box).topRight() - QPoint(1, -1));
        if (row % 2 == 1) {
            EXPECT_EQ(background, shade) << "row " << row;
        } else {
            EXPECT_EQ(background, QApplication::palette().color(QPalette::Window)) << "row " << row;
        }
    }
}

// The charts of both windows lie on the palette's base, like the tables beside
// them, and every text on them stands out from it.
TEST_P(PaletteTest, ChartsTakeThePalettesColours) {
    OddsWindow& odds = window->toolWindows().show<OddsWindow>("mnuOdds");
    CampaignWindow& campaign = window->toolWindows().show<CampaignWindow>("mnuCampaignForecast");
    campaign.campaigns().setValue(50);
    campaign.run();
    settle();
    const QColor base = QApplication::palette().color(QPalette::Base);
    for (BarChartView* view : {&odds.casualtyChart(0), &odds.marginChart(), &campaign.standingChart()}) {
        QChart& chart = *view->chart();
        const std::string title = chart.title().toStdString();
        // The plot area is in the chart's own coordinates and goes through the scene to viewport
        // pixels; three pixels inward avoids the line at its edge.
        const QPoint inside =
            view->mapFromScene(chart.mapToScene(chart.plotArea().topLeft() + QPointF(3, 3)));
        const QColor background = view->viewport()->grab().toImage().pixelColor(inside);
        EXPECT_EQ(background, base) << title;
        std::vector<std::pair<const char*, QColor>> texts{{"title", chart.titleBrush().color()},
                                                          {"legend", chart.legend()->labelColor()}};
        for (QAbstractAxis* axis : chart.axes()) {
            texts.emplace_back("axis labels", axis->labelsBrush().color());
            texts.emplace_back("axis title", axis->titleBrush().color());
        }
        for (const auto& [what, colour] : texts) {
            EXPECT_GE(contrast(colour, background), kLeastContrast) << title << ": " << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteTest, ::testing::ValuesIn(kPaletteCases), caseName);

}  // namespace
}  // namespace haldrim::test
