/*
 * Lays a report out as text whose columns line up in a fixed-width font. A table is done in two
 * passes: the first makes every cell a single line and finds each column's widest, the second pads
 * the cells to those widths and joins them. Widths are counted in characters, not bytes, so
 * measuring and padding must both use shownWidth.
 */
#include "session/ReportPlainText.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace haldrim {

namespace {

constexpr std::string_view kColumnGap = "  ";
constexpr char kRule = '-';

// Characters as a reader counts them: UTF-8 continuation bytes add none.
std::size_t shownWidth(std::string_view text) {
    // A continuation byte has 10 as its top two bits, so a two-byte letter such as 0xC3 0xA9
    // counts once.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::string padded(const std::string& cell, std::size_t width, CellKind kind) {
    // The smaller of the two is taken off so that a cell wider than the column gives no blanks
    // instead of wrapping round to a huge count. At width 5 the figure 12 gets three blanks before
    // it, a text of two letters three after.
    const std::string blanks(width - std::min(width, shownWidth(cell)), ' ');
    return kind == CellKind::Figure ? blanks + cell : cell + blanks;
}

// Cells and widths must hold an entry for each column, as both are indexed without a check.
void appendRow(std::string& text, const std::vector<std::string>& cells,
               const std::vector<ReportColumn>& columns, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        line += (i == 0 ? "" : std::string(kColumnGap)) + padded(cells[i], widths[i], columns[i].kind);
    }
    // Drops the padding after the last cell. In a line of blanks alone nothing is found, and npos
    // + 1 is 0, so the whole line is cleared.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
}

}  // namespace

std::string plainTableText(const ReportTable& table) {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> widths;
    for (const ReportColumn& column : table.columns) {
        headings.push_back(singleLineText(column.heading));
        widths.push_back(shownWidth(headings.back()));
    }
    for (const std::vector<std::string>& row : table.rows) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            // Short rows are filled up here, which gives appendRow the full row it relies on.
            cells.push_back(i < row.size() ? singleLineText(row[i]) : std::string());
            widths[i] = std::max(widths[i], shownWidth(cells.back()));
        }
    }
    std::string text = singleLineText(table.title) + '\n';
    if (table.columns.empty()) {
        return text;
    }
    appendRow(text, headings, table.columns, widths);
    std::vector<std::string> rules;
    for (const std::size_t width : widths) {
        rules.emplace_back(width, kRule);
    }
    appendRow(text, rules, table.columns, widths);
    for (const std::vector<std::string>& cells : rows) {
        appendRow(text, cells, table.columns, widths);
    }
    return text;
}

std::string plainReportText(const ReportDocument& report) {
    std::string text = singleLineText(report.title) + '\n';
    for (std::size_t i = 0; i < report.blocks.size(); ++i) {
        const ReportDocument::Block& block = report.blocks[i];
        // Lines that follow one another stay together, while a table gets a blank line on both
        // sides.
        text += standsApart(report.blocks, i) ? "\n" : "";
        if (const auto* line = std::get_if<std::string>(&block)) {
            text += singleLineText(*line) + '\n';
        } else {
            text += plainTableText(std::get<ReportTable>(block));
        }
    }
    return text;
}

}  // namespace haldrim
