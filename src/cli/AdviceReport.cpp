/*
 * Writes finished advice either as text tables for a terminal or as one line of JSON. The text
 * form turns every number into a cell first and prints afterwards, since a column's width depends
 * on all of its rows. The JSON form passes the numbers on without that rounding and puts both
 * sides' changes into one list. Neither form sorts: the items come out in the order they have in
 * advice.sides.
 */
#include "cli/AdviceReport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "session/UnitRows.h"

#include "battle/CombatTab.h"
#include "cli/TerminalText.h"
#include "core/JsonWriter.h"

namespace haldrim {

namespace {

// Indexed by side number, 0 for Side A and 1 for Side B.
constexpr std::array<std::string_view, 2> kSideKeys{"a", "b"};
constexpr std::string_view kColumnGap = "  ";
constexpr std::size_t kNumberColumns = 4;
constexpr std::array<std::string_view, kNumberColumns + 2> kHeadings{"Wins",         "Gain",  "Casualties A",
                                                                     "Casualties B", "Where", "Change"};

std::string fixed(double x) {
    char text[64];
    // snprintf stops at the size of text, so a longer number would be cut to 63 characters.
    std::snprintf(text, sizeof text, "%.3f", x);
    return text;
}

std::string percent(double x) {
    return fixed(x) + " %";
}

std::string gain(double points) {
    // A negative number brings its own sign: 2.5 gives +2.500 and -1.25 gives -1.250. The sign is
    // chosen before rounding, so -0.0001 gives -0.000.
    return (points >= 0.0 ? "+" : "") + fixed(points);
}

using Cells = std::array<std::string, kNumberColumns + 2>;

// Numbers stand flush right, the place flush left; the change, last, is not padded.
void writeTable(std::ostream& out, const std::vector<Cells>& rows) {
    std::array<std::size_t, kNumberColumns + 1> widths{};
    for (const Cells& row : rows) {
        for (std::size_t column = 0; column < widths.size(); ++column) {
            // Widths are counted in bytes, as std::string counts them.
            widths[column] = std::max(widths[column], row[column].size());
        }
    }
    for (const Cells& row : rows) {
        for (std::size_t column = 0; column < widths.size(); ++column) {
            // The width is the largest size in its column, so this difference is never below zero.
            const std::string padding(widths[column] - row[column].size(), ' ');
            out << (column < kNumberColumns ? padding + row[column] : row[column] + padding) << kColumnGap;
        }
        out << row.back() << '\n';
    }
}

void writeSide(std::ostream& out, const Advice& advice, int side, const ArmyRecord& army) {
    const auto s = static_cast<std::size_t>(side);
    out << "\nWhat would help " << terminalText(sideTitle(side, army)) << '\n';
    Cells headings;
    std::copy(kHeadings.begin(), kHeadings.end(), headings.begin());
    // The headings go in as the first row, so they count towards the widths like any other cell.
    std::vector<Cells> rows{headings};
    for (const AdviceItem& item : advice.sides[s]) {
        // The gain is measured from the same side's chance as the battle stands: 52 against 45.5
        // gives +6.500.
        rows.push_back({percent(item.winsPercent), gain(item.winsPercent - advice.winsPercent[s]),
                        percent(item.casualtiesA), percent(item.casualtiesB), item.place,
                        terminalText(item.change)});
    }
    writeTable(out, rows);
}

}  // namespace

void writeAdviceText(std::ostream& out, const Advice& advice, const Armies& armies) {
    out << "As the battle stands: " << kSideNames[0] << " wins " << percent(advice.winsPercent[0]) << ", "
        << kSideNames[1] << " " << percent(advice.winsPercent[1]) << '\n';
    for (int side = 0; side < 2; ++side) {
        // A side without advice gets neither a heading nor an empty table.
        if (!advice.sides[static_cast<std::size_t>(side)].empty()) {
            writeSide(out, advice, side, armies.SideArmy[static_cast<std::size_t>(side)]);
        }
    }
}

void writeAdviceJson(std::ostream& out, const Advice& advice) {
    JsonWriter json(out);
    json.beginObject().key("winsPercent").beginObject();
    json.key(kSideKeys[0]).number(advice.winsPercent[0]).key(kSideKeys[1]).number(advice.winsPercent[1]);
    json.endObject().key("advice").beginArray();
    for (const auto& items : advice.sides) {
        for (const AdviceItem& item : items) {
            // Once the two lists are joined, this key alone tells whose change it is, so it comes
            // from the item itself.
            json.beginObject().key("side").string(kSideKeys[static_cast<std::size_t>(item.side)]);
            json.key("kind").string(adviceKindName(item.kind)).key("change").string(item.change);
            json.key("winsPercent").number(item.winsPercent);
            json.key("casualtiesA").number(item.casualtiesA).key("casualtiesB").number(item.casualtiesB);
            json.endObject();
        }
    }
    json.endArray().endObject();
    out << '\n';
}

}  // namespace haldrim
