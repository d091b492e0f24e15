/*
 * Builds the misc modifier rows, each a check box with a combo box, from the catalogue file, from
 * the values an army carries, or from another form. Rows are appended through addMiscRow, filled,
 * and given their handlers last; row 0 stays the template. A row's index is also its slot in the
 * army record, so the order of rows must not change between saving and loading. Once wired, a tick
 * or a changed value leads to CalcTotal, which reads the counted rows again.
 */
#include "army/MiscModifiers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "form/MainForm.h"

#include "army/ArmyTotal.h"
#include "army/Catalogue.h"
#include "army/CheckFile.h"
#include "core/FileChecks.h"
#include "core/FileReading.h"
#include "core/NumberText.h"
#include "core/TextLookup.h"
#include "core/ValueList.h"

namespace haldrim {

namespace {

constexpr char kCatalogueName[] = "/modif.txt";
// The data folder of an installed program, seen from the folder it runs in.
constexpr char kInstalledData[] = "/" HALDRIM_INSTALLED_DATA;
constexpr char kRangeOpen[] = " (";
constexpr char kRangeClose[] = ")";
constexpr std::uint32_t kOddRowColor = 0xF0F0F0;
// The number is written out here, so a change of kCountedMiscRows has to be repeated in this text.
constexpr char kUncountedTip[] = "Only the first 100 catalogue entries count.";
constexpr char kCutShortTitle[] = "Catalogue Cut Short";
// %1, %2 and %3 are filled in the order of the list that reportLeftOut passes: limit, path,
// entries left out.
constexpr char kLeftOut[] =
    "Only the first %1 entries of the catalogue '%2' were read; %3 more were left out.";

// An entry whose two ends are equal shows that one number in the brackets; otherwise both ends go
// through the translatable range pattern.
std::string rowCaption(const MiscEntry& entry) {
    const std::string low = SignedText(entry.low);
    const std::string range = entry.low == entry.high ? low
                                                      : lookUpComposed(textContext::kForm, kRangePattern,
                                                                       {low, SignedText(entry.high)});
    std::string caption = entry.name + kRangeOpen + range + kRangeClose;
    // A nameless entry shows its range alone.
    if (caption.front() == ' ') {
        // Names come trimmed from the catalogue, so a leading blank can only be the one from
        // kRangeOpen: " (+2)" becomes "(+2)".
        caption.erase(0, 1);
    }
    return caption;
}

// Attached once the newest row is complete, so filling it recomputes nothing.
void wireNewestRow(MainForm& form) {
    // The newest row is the last one, so this must run before another row is added.
    const std::size_t last = form.cmbMisc.size() - 1;
    const int index = static_cast<int>(last);
    form.chkMisc[last]->onClick = [&form, index] { chkMisc_Click(form, index); };
    form.cmbMisc[last]->onChange = [&form, index] { cmbMisc_Change(form, index); };
    form.cmbMisc[last]->onClick = [&form, index] { cmbMisc_Click(form, index); };
}

void addRow(MainForm& form, const MiscEntry& entry, const std::string& caption) {
    auto [check, combo] = form.addMiscRow();
    const int index = static_cast<int>(form.cmbMisc.size()) - 1;
    combo->setVisible(true);
    combo->setHelpContextId(entry.helpTopic);
    combo->setItems(ValueList::signedRange(entry.low, entry.high));
    combo->setText(SignedText(entry.defaultValue));
    check->setVisible(true);
    check->setCaption(caption);
    // Rows 1, 3, 5 and so on are tinted, and the even ones keep their own colour.
    if (index % 2 == 1) {
        check->setBackColor(kOddRowColor);
    }
    check->setHelpContextId(entry.helpTopic);
    // An army record has no slot for it, so a tick would count nothing.
    if (static_cast<std::size_t>(index) > kCountedMiscRows) {
        // Both controls are switched off together, so neither the tick nor the value of an
        // uncounted row can be edited.
        for (Control* control : {static_cast<Control*>(check), static_cast<Control*>(combo)}) {
            control->setEnabled(false);
            control->setToolTip(kUncountedTip);
        }
    }
    wireNewestRow(form);
}

void reportLeftOut(MainForm& form, const std::string& path, std::size_t leftOut) {
    MessageRequest request;
    request.text = lookUpComposed(textContext::kMessage, kLeftOut,
                                  {std::to_string(kMostCatalogueEntries), path, std::to_string(leftOut)});
    request.title = kCutShortTitle;
    request.buttons = MessageButtons::Ok;
    request.icon = MessageIcon::Exclamation;
    form.dialogs.messageBox(request);
}

// Works on the common base class, so it serves check boxes and combo boxes alike. Enabled state
// and tooltip come along, which keeps uncounted rows disabled in the copy.
void copyLook(Control& to, const Control& from) {
    to.setGeometry(from.geometry());
    to.setVisible(from.visible());
    to.setHelpContextId(from.helpContextId());
    to.setEnabled(from.enabled());
    to.setToolTip(from.toolTip());
    // The colour is optional; a control without one leaves the target's default alone.
    if (from.backColor()) {
        to.setBackColor(*from.backColor());
    }
}

void copyRow(MainForm& form, const CheckBox& fromCheck, const ComboBox& fromCombo) {
    auto [check, combo] = form.addMiscRow();
    copyLook(*check, fromCheck);
    copyLook(*combo, fromCombo);
    check->setCaption(fromCheck.caption());
    combo->setItems(fromCombo.items());
    wireNewestRow(form);
}

// Beside the program, else in its installed data folder; when neither has
// the file, the path beside the program is the one reported missing.
std::string cataloguePath(const std::string& programFolder) {
    const std::string beside = programFolder + kCatalogueName;
    const std::string installed = programFolder + kInstalledData + kCatalogueName;
    return !FileExists(beside) && FileExists(installed) ? installed : beside;
}

}  // namespace

void ReadMiscMod(MainForm& form) {
    const std::string path =
        form.CataloguePath.empty() ? cataloguePath(form.surroundings.programFolder()) : form.CataloguePath;
    // The user has already been told by CheckFile, and the form is left without catalogue rows.
    if (!CheckFile(form, path)) {
        return;
    }
    // A catalogue that cannot be read, or that a pipe replaced after the
    // check, has no rows; nothing besides a missing file is ever reported.
    const Result<std::string> bytes = readFileContents(path);
    std::size_t leftOut = 0;
    // The entries own their names, so they do not depend on the decoded text inside
    // parseCatalogue.
    for (const MiscEntry& entry :
         parseCatalogue(bytes ? std::string_view(bytes.value()) : std::string_view(), &leftOut)) {
        addRow(form, entry, rowCaption(entry));
    }
    // Stacking waits until all rows exist, and the notice about left-out entries comes after it.
    PositionMiscMod(form);
    if (leftOut > 0) {
        reportLeftOut(form, path, leftOut);
    }
}

void ReadStandInMiscMod(MainForm& form, const std::vector<StandInRow>& rows) {
    // The highest place decides how many rows are made: places 2 and 5 give five rows, with 1, 3
    // and 4 as fillers. A place beyond kCountedMiscRows raises this only to that limit.
    std::size_t last = 0;
    for (const StandInRow& row : rows) {
        last = std::max(last, std::min(row.place, kCountedMiscRows));
    }
    // One element more than needed, so a place indexes it directly and element 0 stays unused.
    std::vector<const StandInRow*> atPlace(last + 1, nullptr);
    for (const StandInRow& row : rows) {
        // Place 0 and places past the limit are skipped; if two rows name the same place, the
        // later one wins.
        if (row.place >= 1 && row.place <= last) {
            atPlace[row.place] = &row;
        }
    }
    for (std::size_t place = 1; place <= last; ++place) {
        // The value is clamped to kIntLimit either way before it is narrowed to 16 bits, so a
        // large one ends at the limit and does not wrap round.
        const StandInRow* row = atPlace[place];
        // The row's list spans the value; the army's own value stands in its box.
        const auto value = static_cast<std::int16_t>(
            row == nullptr ? 0 : std::clamp<std::int32_t>(row->value, -kIntLimit, kIntLimit));
        // Low, high and default are the same value, which makes a list of one. The name stays
        // empty because the caption is handed over separately.
        addRow(form, MiscEntry{{}, 0, value, value, value}, row == nullptr ? std::string() : row->caption);
    }
    PositionMiscMod(form);
}

void copyMiscRows(const MainForm& from, MainForm& to) {
    const std::size_t rows = std::min(from.chkMisc.size(), from.cmbMisc.size());
    // Starts after the rows the target already has: with 6 in the source and 1 in the target, rows
    // 1 to 5 are copied, and with equal counts none. Going upwards keeps each row at its index.
    for (std::size_t i = to.chkMisc.size(); i < rows; ++i) {
        copyRow(to, *from.chkMisc[i], *from.cmbMisc[i]);
    }
}

void PositionMiscMod(MainForm& form) {
    const float pixel = static_cast<float>(form.surroundings.twipsPerPixelY());
    const std::size_t rows = std::min(form.chkMisc.size(), form.cmbMisc.size());
    // Goes from top to bottom because each row is placed from the one before it, with the template
    // row as the anchor.
    for (std::size_t i = 1; i < rows; ++i) {
        ComboBox& combo = *form.cmbMisc[i];
        CheckBox& check = *form.chkMisc[i];
        // Neighbours overlap by one pixel: a previous top of 100, a height of 300 and 15 twips per
        // pixel put this row at 385.
        combo.setTop(form.cmbMisc[i - 1]->geometry().top + combo.geometry().height - pixel);
        // Taken from the combo box just moved, so the two controls of a row stay level.
        check.setTop(combo.geometry().top);
        check.setHeight(combo.geometry().height);
    }
}

void chkMisc_Click(MainForm& form, int index) {
    CalcTotal(form);
    CheckBox& check = *form.chkMisc[static_cast<std::size_t>(index)];
    // Set outside CalcTotal, so the caption's weight follows the tick even when CalcTotal returns
    // early during a load.
    check.setBold(check.checked());
}

// The index is not needed, since CalcTotal reads every counted row again.
void cmbMisc_Change(MainForm& form, int /*index*/) {
    CalcTotal(form);
}

void cmbMisc_Click(MainForm& form, int /*index*/) {
    CalcTotal(form);
}

}  // namespace haldrim
