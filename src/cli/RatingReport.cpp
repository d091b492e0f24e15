/*
 * Writes the ratings of both sides from the armies stored in the form, either as aligned text
 * columns or as one JSON object. The table builds its cells as text, measures them and only then
 * prints, because a column's width depends on every row. Army names go through terminalText for
 * the table, while the JSON writer gets them as stored. The troop ratio at the end is the caption
 * of lblRatio in both outputs, not a figure worked out here.
 */
#include "cli/RatingReport.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "form/MainForm.h"

#include "battle/CombatTab.h"
#include "cli/TerminalText.h"
#include "core/JsonWriter.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

constexpr std::string_view kColumnGap = "  ";
constexpr std::string_view kRatioLine = "Troop ratio on the army tab of Side A: ";

struct Row {
    std::string_view label;
    std::array<std::string, 2> sides;
};

// Characters, not bytes, so a name with accents keeps its column straight.
std::size_t shownWidth(std::string_view utf8) {
    // In UTF-8 the second and later bytes of a character have 10 as their top two bits, so these
    // are skipped: C3 A9 (e with an acute accent) counts as 1.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void writePadded(std::ostream& out, std::string_view text, std::size_t width) {
    // width must be at least shownWidth(text), since the subtraction is unsigned and would wrap to
    // a huge count. The table keeps this by passing the maximum over the same column.
    out << text << std::string(width - shownWidth(text), ' ') << kColumnGap;
}

void writeSideJson(JsonWriter& json, const ArmyRecord& army) {
    json.beginObject().key("name").string(army.ArmyName);
    json.key("totalNo").integer(army.TotalNo).key("ratioBonus").integer(army.RatioBonus);
    json.key("levelBonus").integer(army.LevelBonus).key("totalMod").integer(army.TotalMod);
    json.endObject();
}

}  // namespace

void writeRatingTable(std::ostream& out, const MainForm& form) {
    const auto& sides = form.armies.SideArmy;
    const std::array<Row, 6> rows{{
        {"", {std::string(kSideNames[0]), std::string(kSideNames[1])}},
        {"Army", {terminalText(sides[0].ArmyName), terminalText(sides[1].ArmyName)}},
        {"Soldiers", {decimalText(sides[0].TotalNo), decimalText(sides[1].TotalNo)}},
        {"Troop ratio bonus", {SignedText(sides[0].RatioBonus), SignedText(sides[1].RatioBonus)}},
        {"Experience bonus", {SignedText(sides[0].LevelBonus), SignedText(sides[1].LevelBonus)}},
        {"Total modifier", {decimalText(sides[0].TotalMod), decimalText(sides[1].TotalMod)}},
    }};
    std::size_t labelWidth = 0;
    std::size_t sideAWidth = 0;
    for (const Row& row : rows) {
        labelWidth = std::max(labelWidth, shownWidth(row.label));
        sideAWidth = std::max(sideAWidth, shownWidth(row.sides[0]));
    }
    for (const Row& row : rows) {
        writePadded(out, row.label, labelWidth);
        writePadded(out, row.sides[0], sideAWidth);
        // The last column is not padded, so lines carry no trailing blanks and Side B's width need
        // not be measured.
        out << row.sides[1] << '\n';
    }
    out << '\n' << kRatioLine << form.lblRatio.caption() << '\n';
}

void writeRatingJson(std::ostream& out, const MainForm& form) {
    JsonWriter json(out);
    json.beginObject();
    writeSideJson(json.key("sideA"), form.armies.SideArmy[0]);
    writeSideJson(json.key("sideB"), form.armies.SideArmy[1]);
    json.key("ratioText").string(form.lblRatio.caption()).endObject();
    out << '\n';
}

}  // namespace haldrim
