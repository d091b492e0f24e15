#include "ui/ArmyTabLayout.h"

#include <array>
#include <string>
#include <string_view>

#include "army/ModifierOptions.h"
#include "core/MainForm.h"
#include "core/OptionCategories.h"
#include "ui/LayoutRow.h"

namespace haldrim {

namespace {

constexpr std::array<std::string_view, kCategoryCount> kCategoryCaptions{
    "Discipline", "Equipment Quality", "Armor Class", "Base Attack Bonus", "Leadership",
    "Magic",      "Experience",        "Avg Move"};
constexpr std::string_view kEquipmentNote = "(possessed by >30% of force)";
constexpr std::string_view kAverageTroopLevel = "Average Troop Level:";
constexpr std::string_view kVs = "vs";
constexpr std::string_view kGives = "gives";
constexpr std::string_view kTroopRatio = "Troop Ratio";
constexpr std::string_view kNameOfArmy = "Name of Army:";
constexpr std::string_view kUnitsFrame = "Units and Number of Soldiers";
constexpr std::string_view kTypeOfUnit = "Type of Unit";
constexpr std::string_view kNumberOfSoldiers = "# of Soldiers";
constexpr std::string_view kTotalSoldiers = "Total # of soldiers:";
constexpr std::string_view kTotalOfModifiers = "Total of Modifiers (this screen only)";
constexpr std::string_view kMiscFrame = "Misc. Modifiers and Feats";
constexpr std::string_view kLoad = "Load";
constexpr std::string_view kLoadTip = "Load an army from a file";
constexpr std::string_view kSave = "Save";
constexpr std::string_view kSaveTip = "Save this army to file";
constexpr std::string_view kFinalResultTip = "Final Result of options";

constexpr int kExperience = 6;
constexpr int kEquipment = 1;

using layout::addLabel;
using layout::box;
using layout::kBoxHeight;
using layout::kButtonHeight;
using layout::label;

constexpr float kComboHeight = 315.0F;

// Two columns left of the misc frame: the army's name, units and results with
// three categories on the left, the other five categories on the right.
constexpr float kLeftColumn = 0.0F;
constexpr float kLeftWidth = 3280.0F;
constexpr float kRightColumn = 3340.0F;
constexpr float kRightWidth = 2900.0F;
constexpr float kLeftCategoriesTop = 3930.0F;
constexpr std::array<int, 3> kLeftCategories{0, 1, 5};
constexpr std::array<int, 5> kRightCategories{2, 3, 4, 6, 7};
constexpr float kFrameGap = 30.0F;

// Inside a category frame: option rows below the caption, the final value in
// the top right corner, clear of the second row.
constexpr float kFirstRowTop = 300.0F;
constexpr float kOptionPitch = 225.0F;
constexpr float kFrameInset = 120.0F;
constexpr float kFrameBottom = 60.0F;
constexpr float kComboWidth = 735.0F;
constexpr float kComboTop = 210.0F;

// Stacks the frames of one column from top, each as tall as its rows.
template <std::size_t N>
void stackCategories(MainForm& form, const std::array<int, N>& categories,
                     const std::array<int, kCategoryCount>& rows, float left, float top, float width) {
    for (const int c : categories) {
        const float height = kFirstRowTop + kOptionPitch * static_cast<float>(rows[c]) + kFrameBottom;
        Frame& frame = form.FrameCategory[c];
        frame.setCaption(kCategoryCaptions[c]);
        frame.setGeometry({left, top, width, height});
        top += height + kFrameGap;

        ComboBox& result = form.cmbOpt[c];
        const float comboTop = c == kEquipment ? kFirstRowTop + kOptionPitch : kComboTop;
        result.setGeometry({width - kFrameInset - kComboWidth, comboTop, kComboWidth, kComboHeight});
        result.setToolTip(std::string(kFinalResultTip));
    }
}

// The option buttons of every frame top to bottom, in table order.
void layoutCategories(MainForm& form) {
    std::array<int, kCategoryCount> rows{};
    for (const ModifierOption& option : kModifierOptions) {
        ++rows[categoryOfOption(option.index)];
    }
    ++rows[kEquipment];     // the note stands above the options
    rows[kExperience] = 3;  // two lines of combo box height
    stackCategories(form, kLeftCategories, rows, kLeftColumn, kLeftCategoriesTop, kLeftWidth);
    stackCategories(form, kRightCategories, rows, kRightColumn, 0.0F, kRightWidth);
    form.cmbOpt[kExperience].setVisible(false);

    std::array<int, kCategoryCount> row{};
    row[kEquipment] = 1;
    for (const ModifierOption& option : kModifierOptions) {
        const int c = categoryOfOption(option.index);
        const float top = kFirstRowTop + kOptionPitch * static_cast<float>(row[c]++);
        const float width = form.FrameCategory[c].geometry().width - kFrameInset - 60.0F;
        form.opt[option.index]->setGeometry({kFrameInset, top, width, kOptionPitch});
    }

    const float noteWidth = kLeftWidth - 2.0F * kFrameInset;
    addLabel(form, form.FrameCategory[kEquipment], kEquipmentNote,
             {kFrameInset, kFirstRowTop, noteWidth, kOptionPitch});

    Frame& experience = form.FrameCategory[kExperience];
    const float levelTop = kFirstRowTop - 15.0F;
    addLabel(form, experience, kAverageTroopLevel, label(kFrameInset, levelTop, 1935.0F));
    form.cmbLevel.setGeometry({2085.0F, levelTop, 690.0F, kComboHeight});
    const float vsTop = levelTop + 345.0F;
    addLabel(form, experience, kVs, label(kFrameInset, vsTop, 300.0F));
    form.lblOtherLevel.setGeometry(label(465.0F, vsTop, 1080.0F));
    addLabel(form, experience, kGives, label(1590.0F, vsTop, 525.0F));
    form.lblLevelBonus.setGeometry(label(2160.0F, vsTop, 615.0F));
}

void layoutUnits(MainForm& form) {
    addLabel(form, form.FrameArmy, kNameOfArmy, label(kLeftColumn, 0.0F, 1395.0F));
    form.txtArmyName.setGeometry(box(1440.0F, 0.0F, kLeftWidth - 1440.0F));

    Frame& units = form.FrameUnits;
    units.setCaption(kUnitsFrame);
    constexpr float kTypeLeft = 480.0F;
    constexpr float kTypeWidth = 1500.0F;
    constexpr float kCountLeft = 2025.0F;
    constexpr float kCountWidth = 1170.0F;
    constexpr float kRowTop = 480.0F;
    constexpr float kRowPitch = 300.0F;
    constexpr float kHeaderTop = 240.0F;
    addLabel(form, units, kTypeOfUnit, {kTypeLeft, kHeaderTop, kTypeWidth, kRowTop - kHeaderTop});
    addLabel(form, units, kNumberOfSoldiers, {kCountLeft, kHeaderTop, kCountWidth, kRowTop - kHeaderTop});
    for (int i = 0; i < kUnitRows; ++i) {
        const float top = kRowTop + kRowPitch * static_cast<float>(i);
        addLabel(form, units, "#" + std::to_string(i + 1), label(kFrameInset, top, 330.0F));
        form.txtUnitType[i].setGeometry(box(kTypeLeft, top, kTypeWidth));
        form.txtUnitNum[i].setGeometry(box(kCountLeft, top, kCountWidth));
    }
    constexpr float kUnitsTop = 345.0F;
    const float unitsHeight = kRowTop + kRowPitch * (kUnitRows - 1) + kBoxHeight + 75.0F;
    units.setGeometry({kLeftColumn, kUnitsTop, kLeftWidth, unitsHeight});

    // The head count sits on the tab itself, just below the frame's rows.
    const float totalTop = kUnitsTop + unitsHeight + 45.0F;
    addLabel(form, form.FrameArmy, kTotalSoldiers,
             label(kLeftColumn + kFrameInset, totalTop, kCountLeft - kFrameInset - 60.0F))
        .setAlignment(Label::Alignment::Right);
    form.txtTotalNo.setGeometry(box(kLeftColumn + kCountLeft, totalTop, kCountWidth));
}

void layoutResults(MainForm& form) {
    constexpr float kRatioTop = 3630.0F;
    addLabel(form, form.FrameArmy, kTroopRatio, label(kFrameInset, kRatioTop, 1080.0F));
    form.lblRatio.setGeometry(label(1245.0F, kRatioTop, 750.0F));
    addLabel(form, form.FrameArmy, kGives, label(2040.0F, kRatioTop, 525.0F));
    form.lblRatioBonus.setGeometry(label(2610.0F, kRatioTop, 615.0F));

    // The last line: the total under its caption, then the file buttons.
    constexpr float kTotalTop = 8310.0F;
    addLabel(form, form.FrameArmy, kTotalOfModifiers, {kLeftColumn, 8025.0F, kLeftWidth, 240.0F});
    form.txtTotal.setGeometry(box(kFrameInset, kTotalTop, kComboWidth));

    form.FrameMisc.setCaption(kMiscFrame);
    form.cmdLoadArmy.setCaption(kLoad);
    form.cmdLoadArmy.setToolTip(std::string(kLoadTip));
    form.cmdLoadArmy.setGeometry({1140.0F, kTotalTop - 30.0F, 960.0F, kButtonHeight});
    form.cmdSaveArmy.setCaption(kSave);
    form.cmdSaveArmy.setToolTip(std::string(kSaveTip));
    form.cmdSaveArmy.setGeometry({2220.0F, kTotalTop - 30.0F, 960.0F, kButtonHeight});
}

}  // namespace

void layoutArmyTab(MainForm& form) {
    layoutCategories(form);
    layoutUnits(form);
    layoutResults(form);
}

}  // namespace haldrim
