/*
 * Writes a report as Markdown, block by block under its heading. Titles, column headings, lines
 * and cells are escaped one at a time before they are joined, so the bars and heading marks added
 * around them keep their meaning. tableRow therefore expects cells that are already escaped.
 */
#include "session/ReportMarkdown.h"

namespace haldrim {

namespace {

// Emphasis, code, strike-through, table cells, links, quotes, headings and
// HTML; a backslash before any of them shows it as it is.
constexpr std::string_view kMarkup = "\\`*_~|[]<>#";
constexpr char kReportHeading[] = "## ";
constexpr char kTableHeading[] = "### ";

std::string tableRow(const std::vector<std::string>& cells) {
    std::string row = "|";
    for (const std::string& cell : cells) {
        row += " " + cell + " |";
    }
    return row + '\n';
}

std::string markdownTable(const ReportTable& table) {
    std::string text = kTableHeading + markdownEscaped(table.title) + "\n";
    // Without columns there is no table to draw, and the heading stands alone.
    if (table.columns.empty()) {
        return text;
    }
    std::vector<std::string> headings;
    std::vector<std::string> alignments;
    for (const ReportColumn& column : table.columns) {
        headings.push_back(markdownEscaped(column.heading));
        // These cells form the delimiter row, which Markdown needs under the headings to see a
        // table; the colon marks the side the column is aligned to.
        alignments.emplace_back(column.kind == CellKind::Figure ? "---:" : ":---");
    }
    text += "\n" + tableRow(headings) + tableRow(alignments);
    for (const std::vector<std::string>& row : table.rows) {
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            cells.push_back(i < row.size() ? markdownEscaped(row[i]) : std::string());
        }
        text += tableRow(cells);
    }
    return text;
}

}  // namespace

std::string markdownEscaped(std::string_view text) {
    std::string escaped;
    // Line breaks are made blanks first, since one inside a cell would end its table row. After
    // that, a|b comes out as a\|b.
    for (const char c : singleLineText(text)) {
        if (kMarkup.find(c) != std::string_view::npos) {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

std::string markdownReportText(const ReportDocument& report) {
    std::string text = kReportHeading + markdownEscaped(report.title) + "\n";
    for (const ReportDocument::Block& block : report.blocks) {
        // The blank line keeps neighbouring lines as separate paragraphs; without it Markdown
        // would run them together.
        text += '\n';
        if (const auto* line = std::get_if<std::string>(&block)) {
            text += markdownEscaped(*line) + '\n';
        } else {
            text += markdownTable(std::get<ReportTable>(block));
        }
    }
    return text;
}

}  // namespace haldrim
