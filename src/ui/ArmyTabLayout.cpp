/*
 * Sets out the army tab in twips through tables of Placement entries handed to place(). The
 * categories come first, stacked in two columns with heights that follow from the option table;
 * then the name and unit rows, and last the troop ratio, total, misc frame and file buttons. The
 * three steps share no running position, only constants, so the parts stay clear of each other
 * only as long as those constants agree. Changing the option table or the number of unit rows
 * moves some parts and leaves others where they are.
 */
#include "ui/ArmyTabLayout.h"

#include <array>
#include <string>
#include <string_view>

#include "form/MainForm.h"

#include "army/ModifierOptions.h"
#include "core/OptionCategories.h"
#include "ui/HelpTopics.h"
#include "ui/LayoutRow.h"
#include "ui/LayoutTable.h"

namespace haldrim {

namespace {

// Indexed by category number, so the order must match the indices used in kLeftCategories,
// kRightCategories and categoryOfOption.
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

using layout::box;
using layout::kBoxHeight;
using layout::kButtonHeight;
using layout::label;

constexpr float kComboHeight = 315.0F;

// Two columns left of the misc frame: the army's name, units and results with
// three categories on the left, the other five categories on the right.
constexpr float kLeftColumn = 0.0F;
constexpr float kLeftWidth = 3280.0F;
// The left column ends at 3280, which leaves a gap of 60. This column ends at 3340 + 2900 = 6240,
// short of the misc frame at 6360.
constexpr float kRightColumn = 3340.0F;
constexpr float kRightWidth = 2900.0F;
constexpr float kLeftCategoriesTop = 3930.0F;
// These two lists together hold each category once. One missing from both would never get its
// frame placed, and its options would take their width from a frame that was not laid out here.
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
        // Four rows give 300 + 4 * 225 + 60 = 1260, and the next frame starts 1290 below this
        // one's top.
        const float height = kFirstRowTop + kOptionPitch * static_cast<float>(rows[c]) + kFrameBottom;
        // In the equipment frame the note fills the first row up to the right inset, where the
        // combo box would cover it, so the box moves down a row from 210 to 525.
        const float comboTop = c == kEquipment ? kFirstRowTop + kOptionPitch : kComboTop;
        const Placement table[] = {
            {.control = &form.FrameCategory[c],
             .rect = {left, top, width, height},
             .caption = kCategoryCaptions[c],
             .topic = topic::kFirstCategory + c},
            {.control = &form.cmbOpt[c],
             .rect = {width - kFrameInset - kComboWidth, comboTop, kComboWidth, kComboHeight},
             .tip = kFinalResultTip},
        };
        place(form, table);
        top += height + kFrameGap;
    }
}

// The option buttons of every frame top to bottom, in table order.
void layoutCategories(MainForm& form) {
    // Counts the options of each category first, because a frame's height, and the top of every
    // frame below it, depends on the count.
    std::array<int, kCategoryCount> rows{};
    for (const ModifierOption& option : kModifierOptions) {
        ++rows[categoryOfOption(option.index)];
    }
    ++rows[kEquipment];     // the note stands above the options
    // Replaces the count instead of adding to it: three rows of 225 make 675, room for two lines
    // spaced 345 apart.
    rows[kExperience] = 3;  // two lines of combo box height
    // The frames must be placed before the option buttons, whose widths are taken from the frames'
    // geometry below.
    stackCategories(form, kLeftCategories, rows, kLeftColumn, kLeftCategoriesTop, kLeftWidth);
    stackCategories(form, kRightCategories, rows, kRightColumn, 0.0F, kRightWidth);
    // stackCategories has put this combo box at left 2045, top 210, where it would overlap
    // cmbLevel at 2085, 285.
    form.cmbOpt[kExperience].setVisible(false);

    // The next free row of each frame. Each option takes the row of its own category, so the table
    // need not be grouped by category; equipment starts at 1, below its note.
    std::array<int, kCategoryCount> row{};
    row[kEquipment] = 1;
    for (const ModifierOption& option : kModifierOptions) {
        const int c = categoryOfOption(option.index);
        // The second option of a category gets row 1 and so top 300 + 225 = 525. In the equipment
        // frame that is the first option.
        const float top = kFirstRowTop + kOptionPitch * static_cast<float>(row[c]++);
        const float width = form.FrameCategory[c].geometry().width - kFrameInset - 60.0F;
        form.opt[option.index]->setGeometry({kFrameInset, top, width, kOptionPitch});
    }

    Frame& experience = form.FrameCategory[kExperience];
    const float levelTop = kFirstRowTop - 15.0F;
    // The combo box above is 315 high, which leaves 30 between the two lines.
    const float vsTop = levelTop + 345.0F;
    const Placement table[] = {
        {.parent = &form.FrameCategory[kEquipment],
         .rect = {kFrameInset, kFirstRowTop, kLeftWidth - 2.0F * kFrameInset, kOptionPitch},
         .caption = kEquipmentNote},
        {.parent = &experience, .rect = label(kFrameInset, levelTop, 1935.0F), .caption = kAverageTroopLevel},
        {.control = &form.cmbLevel, .rect = {2085.0F, levelTop, 690.0F, kComboHeight}},
        {.parent = &experience, .rect = label(kFrameInset, vsTop, 300.0F), .caption = kVs},
        {.control = &form.lblOtherLevel, .rect = label(465.0F, vsTop, 1080.0F)},
        {.parent = &experience, .rect = label(1590.0F, vsTop, 525.0F), .caption = kGives},
        {.control = &form.lblLevelBonus, .rect = label(2160.0F, vsTop, 615.0F)},
    };
    place(form, table);
}

void layoutUnits(MainForm& form) {
    Frame& units = form.FrameUnits;
    constexpr float kTypeLeft = 480.0F;
    constexpr float kTypeWidth = 1500.0F;
    constexpr float kCountLeft = 2025.0F;
    constexpr float kCountWidth = 1170.0F;
    constexpr float kRowTop = 480.0F;
    constexpr float kRowPitch = 300.0F;
    constexpr float kHeaderTop = 240.0F;
    constexpr float kUnitsTop = 345.0F;
    // The last row starts kUnitRows - 1 pitches below the first; its box and a margin of 75 close
    // the frame. More rows make the frame and the total below it grow downwards, while kRatioTop
    // and kLeftCategoriesTop stay put, so these must be moved by hand.
    const float unitsHeight = kRowTop + kRowPitch * (kUnitRows - 1) + kBoxHeight + 75.0F;
    // The two column headings share the left edges of their boxes and end at 240 + 240 = 480,
    // where the first row begins. accessibleNames matches headings to boxes by such positions, so
    // move them together.
    const Placement heading[] = {
        {.parent = &form.FrameArmy, .rect = label(kLeftColumn, 0.0F, 1395.0F), .caption = kNameOfArmy},
        {.control = &form.txtArmyName,
         .rect = box(1440.0F, 0.0F, kLeftWidth - 1440.0F),
         .topic = topic::kArmyName},
        {.control = &units,
         .rect = {kLeftColumn, kUnitsTop, kLeftWidth, unitsHeight},
         .caption = kUnitsFrame,
         .topic = topic::kUnits},
        {.parent = &units,
         .rect = {kTypeLeft, kHeaderTop, kTypeWidth, kRowTop - kHeaderTop},
         .caption = kTypeOfUnit},
        {.parent = &units,
         .rect = {kCountLeft, kHeaderTop, kCountWidth, kRowTop - kHeaderTop},
         .caption = kNumberOfSoldiers},
    };
    place(form, heading);
    for (int i = 0; i < kUnitRows; ++i) {
        // Rows count from 0 and their labels from 1: the third row, "#3", stands at 480 + 2 * 300
        // = 1080.
        const float top = kRowTop + kRowPitch * static_cast<float>(i);
        const std::string number = "#" + std::to_string(i + 1);
        const Placement row[] = {
            {.parent = &units, .rect = label(kFrameInset, top, 330.0F), .caption = number},
            {.control = &form.txtUnitType[i], .rect = box(kTypeLeft, top, kTypeWidth)},
            {.control = &form.txtUnitNum[i], .rect = box(kCountLeft, top, kCountWidth)},
        };
        place(form, row);
    }

    // The head count sits on the tab itself, just below the frame's rows.
    const float totalTop = kUnitsTop + unitsHeight + 45.0F;
    // The label's right edge is at 120 + 1845 = 1965, 60 before the box. The box lines up with the
    // soldiers column because the units frame itself starts at kLeftColumn, so kCountLeft measures
    // the same on the tab as inside the frame.
    const Placement total[] = {
        {.parent = &form.FrameArmy,
         .rect = label(kLeftColumn + kFrameInset, totalTop, kCountLeft - kFrameInset - 60.0F),
         .caption = kTotalSoldiers,
         .alignment = Label::Alignment::Right},
        {.control = &form.txtTotalNo,
         .rect = box(kLeftColumn + kCountLeft, totalTop, kCountWidth),
         .topic = topic::kUnits},
    };
    place(form, total);
}

// The troop ratio line, and the last line: the total under its caption,
// then the file buttons.
void layoutResults(MainForm& form) {
    constexpr float kRatioTop = 3630.0F;
    // The caption above ends at 8025 + 240 = 8265, just clear of this line. The buttons start 30
    // higher than the box, at 8280.
    constexpr float kTotalTop = 8310.0F;
    Frame& army = form.FrameArmy;
    const Placement table[] = {
        {.parent = &army, .rect = label(kFrameInset, kRatioTop, 1080.0F), .caption = kTroopRatio},
        {.control = &form.lblRatio, .rect = label(1245.0F, kRatioTop, 750.0F)},
        {.parent = &army, .rect = label(2040.0F, kRatioTop, 525.0F), .caption = kGives},
        {.control = &form.lblRatioBonus, .rect = label(2610.0F, kRatioTop, 615.0F)},
        {.parent = &army, .rect = {kLeftColumn, 8025.0F, kLeftWidth, 240.0F}, .caption = kTotalOfModifiers},
        {.control = &form.txtTotal,
         .rect = box(kFrameInset, kTotalTop, kComboWidth),
         .topic = topic::kTotals},
        {.control = &form.FrameMisc,
         .rect = {6360, 360, 6135, 8295},
         .caption = kMiscFrame,
         .topic = topic::kMiscFrame},
        {.control = &form.cmdLoadArmy,
         .rect = {1140.0F, kTotalTop - 30.0F, 960.0F, kButtonHeight},
         .caption = kLoad,
         .tip = kLoadTip,
         .topic = topic::kLoadArmy},
        {.control = &form.cmdSaveArmy,
         .rect = {2220.0F, kTotalTop - 30.0F, 960.0F, kButtonHeight},
         .caption = kSave,
         .tip = kSaveTip,
         .topic = topic::kSaveArmy},
    };
    place(form, table);
}

}  // namespace

// layoutCategories takes frame sizes back from the form, but only those it has just set itself;
// the other two steps work from constants alone.
void layoutArmyTab(MainForm& form) {
    layoutCategories(form);
    layoutUnits(form);
    layoutResults(form);
}

}  // namespace haldrim
