/*
 * Builds the CSV text row by row, each row finished on its own and appended. reportCsv walks the
 * blocks in order, asks standsApart where an empty row goes, and hands tables to tableCsv.
 */
#include "session/ReportCsv.h"

#include "session/CsvRow.h"

namespace haldrim {

namespace {

std::string textRow(const std::string& text) {
    CsvRow row;
    row.addText(text);
    return row.finish();
}

std::string tableCsv(const ReportTable& table) {
    std::string csv = textRow(table.title);
    CsvRow headings;
    for (const ReportColumn& column : table.columns) {
        headings.addText(column.heading);
    }
    csv += headings.finish();
    for (const std::vector<std::string>& cells : table.rows) {
        CsvRow row;
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            // The columns set the number of fields: a short row is filled up with empty ones, and
            // cells past the last column are dropped.
            const std::string cell = i < cells.size() ? cells[i] : std::string();
            if (table.columns[i].kind == CellKind::Figure) {
                row.add(cell);
            } else {
                row.addText(cell);
            }
        }
        csv += row.finish();
    }
    return csv;
}

}  // namespace

std::string reportCsv(const ReportDocument& report) {
    std::string csv = textRow(report.title);
    for (std::size_t i = 0; i < report.blocks.size(); ++i) {
        const ReportDocument::Block& block = report.blocks[i];
        // A row finished without any fields serves as the empty row.
        csv += standsApart(report.blocks, i) ? CsvRow().finish() : std::string();
        if (const auto* line = std::get_if<std::string>(&block)) {
            csv += textRow(*line);
        } else {
            csv += tableCsv(std::get<ReportTable>(block));
        }
    }
    return csv;
}

}  // namespace haldrim
