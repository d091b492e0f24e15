/*
 * One report document is turned into plain text, Markdown and CSV, and each form is checked for
 * layout and for keeping awkward names intact. Small builders make the tables, and exact expected
 * texts fix the shape of each form. For the names, helper functions count cell dividers, undo
 * escapes and measure width, and readCsv parses the CSV back. The last tests cover empty tables,
 * short rows and cells that a spreadsheet could take for formulas.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "StrictCsv.h"
#include "session/ReportCsv.h"
#include "session/ReportMarkdown.h"
#include "session/ReportPlainText.h"

namespace haldrim::test {
namespace {

// The dash in the second row takes three bytes but one column, so aligning by bytes would shift
// that row.
ReportTable casualtiesTable() {
    return {"Casualties",
            {{"casualties", CellKind::Figure}, {"Chance %", CellKind::Figure}},
            {{"0 %", "12.5"}, {"10–14 %", "7.0"}}};
}

// Makes a single row in which only the unit and the last figure vary, so tests can find the unit
// between its fixed neighbours.
ReportTable unitTable(const std::string& unit, const std::string& figure = "3.5") {
    return {"Expected losses",
            {{"Side", CellKind::Text},
             {"Unit", CellKind::Text},
             {"Soldiers", CellKind::Figure},
             {"Expected losses", CellKind::Figure}},
            {{"Side A", unit, "120", figure}}};
}

// Two lines of text stand side by side on purpose: plain text and CSV keep them together, while
// Markdown needs an empty line between them.
ReportDocument sample() {
    return {"Odds of the Next Battle",
            {"Side A wins 61.8 %", "Side B 34.0 %", casualtiesTable(), unitTable("Pike|men")}};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // The newline that ends the text adds no empty line, so back() on the result is the last row
    // of the last table.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Counts the bytes that do not continue a UTF-8 character, which have the form 10xxxxxx. \"10–14
// %\" is nine bytes and counts as 7. A combining mark would still count as one.
std::size_t shownWidth(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

// The pipes that divide a Markdown table's cells, not those escaped in a cell.
std::size_t cellDividers(std::string_view line) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') {
            // Steps over the escaped character as well, so a doubled backslash does not hide the
            // pipe after it. In \"| a\\|b |\" this counts two dividers.
            ++i;
        } else if (line[i] == '|') {
            ++count;
        }
    }
    return count;
}

std::string unescaped(std::string_view markdown) {
    std::string text;
    for (std::size_t i = 0; i < markdown.size(); ++i) {
        // A backslash is dropped only if something follows it; one at the very end stays as text.
        if (markdown[i] == '\\' && i + 1 < markdown.size()) {
            ++i;
        }
        text += markdown[i];
    }
    return text;
}

TEST(ReportTextTest, PlainTextKeepsLinesTogetherAndLinesUpColumns) {
    // Columns of figures end where their heading ends: \"0 %\" gets seven spaces to fill the ten
    // columns of \"casualties\", and \"10–14 %\" gets three. Columns of text start at the left.
    EXPECT_EQ(plainReportText(sample()),
              "Odds of the Next Battle\n"
              "\n"
              "Side A wins 61.8 %\n"
              "Side B 34.0 %\n"
              "\n"
              "Casualties\n"
              "casualties  Chance %\n"
              "----------  --------\n"
              "       0 %      12.5\n"
              "   10–14 %       7.0\n"
              "\n"
              "Expected losses\n"
              "Side    Unit      Soldiers  Expected losses\n"
              "------  --------  --------  ---------------\n"
              "Side A  Pike|men       120              3.5\n");
}

TEST(ReportTextTest, MarkdownHeadsTheReportAndEachTableAndMakesEachLineAParagraph) {
    // A figure column is marked ---: to align right and a text column :--- to align left. The pipe
    // inside the unit's name is escaped, or it would open a fifth cell.
    EXPECT_EQ(markdownReportText(sample()),
              "## Odds of the Next Battle\n"
              "\n"
              "Side A wins 61.8 %\n"
              "\n"
              "Side B 34.0 %\n"
              "\n"
              "### Casualties\n"
              "\n"
              "| casualties | Chance % |\n"
              "| ---: | ---: |\n"
              "| 0 % | 12.5 |\n"
              "| 10–14 % | 7.0 |\n"
              "\n"
              "### Expected losses\n"
              "\n"
              "| Side | Unit | Soldiers | Expected losses |\n"
              "| :--- | :--- | ---: | ---: |\n"
              "| Side A | Pike\\|men | 120 | 3.5 |\n");
}

TEST(ReportTextTest, CsvHoldsTheTitleLinesAndTablesWithEmptyRowsAroundTables) {
    // Rows end in CR LF, and the pipe stays as it is because it means nothing in CSV.
    EXPECT_EQ(reportCsv(sample()),
              "Odds of the Next Battle\r\n"
              "\r\n"
              "Side A wins 61.8 %\r\n"
              "Side B 34.0 %\r\n"
              "\r\n"
              "Casualties\r\n"
              "casualties,Chance %\r\n"
              "0 %,12.5\r\n"
              "10–14 %,7.0\r\n"
              "\r\n"
              "Expected losses\r\n"
              "Side,Unit,Soldiers,Expected losses\r\n"
              "Side A,Pike|men,120,3.5\r\n");
}

TEST(ReportTextTest, MarkdownEscapesWhatAChatReadsAsMarkup) {
    // Line breaks and tabs become spaces, since a break would end a table row. Parentheses,
    // slashes, commas and letters outside ASCII pass through unchanged.
    const struct {
        std::string_view text;
        std::string_view escaped;
    } cases[] = {
        {"Iron|Legion", "Iron\\|Legion"},
        {"*Elite* Guard", "\\*Elite\\* Guard"},
        {"Blood_Ravens", "Blood\\_Ravens"},
        {"`Tick` men", "\\`Tick\\` men"},
        {"~strike~", "\\~strike\\~"},
        {"C:\\Army", "C:\\\\Army"},
        {"[link](x)", "\\[link\\](x)"},
        {"<b>Ogres</b>", "\\<b\\>Ogres\\</b\\>"},
        {"#1 Company", "\\#1 Company"},
        {"two\nlines\tand\rmore", "two lines and more"},
        {"Ørnulf's Hird, 12,5 %", "Ørnulf's Hird, 12,5 %"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(markdownEscaped(c.text), c.escaped) << c.text;
    }
}

// Whatever a unit is called, each form of the report keeps it whole and in
// its own cell.
TEST(ReportTextTest, EveryNameStaysInItsCellInEveryForm) {
    const struct {
        std::string unit;
        // Cells that begin with = or - gain a leading apostrophe, so that they are taken as text
        // and not as a formula. The other names must come back from the CSV exactly as given.
        std::string csvCell;  // as a spreadsheet gets it
    } cases[] = {
        {"Pike|men", "Pike|men"},
        {"*Elite*", "*Elite*"},
        {"_under_", "_under_"},
        {"`code`", "`code`"},
        {"", ""},
        {"=SUM(A1)", "'=SUM(A1)"},
        {"-Raiders", "'-Raiders"},
        {"Ørnulf's Hird", "Ørnulf's Hird"},
        {"Bows, long", "Bows, long"},
        {"\"Wolves\"", "\"Wolves\""},
        {"Line\nbreak", "Line\nbreak"},
    };
    for (const auto& c : cases) {
        const ReportDocument report{"Report", {unitTable(c.unit, "12,5")}};

        const std::vector<std::string> markdown = linesOf(markdownReportText(report));
        const std::string& row = markdown.back();
        // Four cells take five pipes; a name whose pipe went unescaped would make it six.
        EXPECT_EQ(cellDividers(row), 5U) << row;
        // The first \" | \" closes the Side cell, and three characters further on the unit begins.
        // For an empty unit the search for \" | 120\" finds that same position, so the length is
        // 0.
        const std::size_t unitStart = row.find(" | ") + 3;
        EXPECT_EQ(unescaped(row.substr(unitStart, row.find(" | 120") - unitStart)),
                  c.unit == "Line\nbreak" ? "Line break" : c.unit)
            << row;

        const std::vector<std::string> plain = linesOf(plainReportText(report));
        // The six lines are the title, an empty line, the table's name, the headings, the rule and
        // the row. The name with a line break must fit in this count too, so its break may not
        // split the row.
        ASSERT_EQ(plain.size(), 6U) << c.unit;
        // The last column is aligned right, so heading and row end together. Widths are compared
        // in characters because a name may hold letters of several bytes.
        EXPECT_EQ(shownWidth(plain[3]), shownWidth(plain[5])) << "the figures end where their heading does";
        EXPECT_EQ(plain[5].find("Side A  "), 0U) << plain[5];

        const CsvRows csv = readCsv(reportCsv(report));
        ASSERT_EQ(csv.size(), 5U) << c.unit;
        // The figure 12,5 holds the separator itself and must still arrive as one cell.
        EXPECT_EQ(csv[4], (std::vector<std::string>{"Side A", c.csvCell, "120", "12,5"}));
    }
}

TEST(ReportTextTest, EmptyTablesAndCellsKeepTheirShape) {
    ReportTable empty = casualtiesTable();
    empty.rows.clear();
    ReportTable blank = casualtiesTable();
    // One row holds only empty cells and the other is a cell short. In plain text the first
    // becomes an empty line and no trailing spaces remain, while Markdown and CSV fill the missing
    // cell with an empty one.
    blank.rows = {{"", ""}, {"0 %"}};
    const ReportDocument report{"Report", {empty, blank}};

    EXPECT_EQ(plainReportText(report),
              "Report\n\n"
              "Casualties\ncasualties  Chance %\n----------  --------\n\n"
              "Casualties\ncasualties  Chance %\n----------  --------\n\n       0 %\n");
    EXPECT_EQ(markdownReportText(report),
              "## Report\n\n"
              "### Casualties\n\n| casualties | Chance % |\n| ---: | ---: |\n\n"
              "### Casualties\n\n| casualties | Chance % |\n| ---: | ---: |\n|  |  |\n| 0 % |  |\n");
    const CsvRows csv = readCsv(reportCsv(report));
    // The title and an empty row come first, then the first table's name and headings, an empty
    // row, and the second table's name, headings and two rows, which makes nine.
    ASSERT_EQ(csv.size(), 9U);
    EXPECT_EQ(csv[3], (std::vector<std::string>{"casualties", "Chance %"}));
    EXPECT_EQ(csv[7], (std::vector<std::string>{"", ""}));
    EXPECT_EQ(csv[8], (std::vector<std::string>{"0 %", ""}));
}

TEST(ReportTextTest, FiguresAreNeverGuardedAsFormulas) {
    // The title and the text line begin with = and + and must be guarded, while -3 and +2 stand in
    // a Figure column and must stay numbers. An apostrophe there would turn them into text in a
    // spreadsheet.
    const ReportDocument report{
        "=Report",
        {"+3 for the high ground", ReportTable{"Margins", {{"margin", CellKind::Figure}}, {{"-3"}, {"+2"}}}}};
    const CsvRows csv = readCsv(reportCsv(report));
    ASSERT_EQ(csv.size(), 8U);
    EXPECT_EQ(csv[0][0], "'=Report");
    EXPECT_EQ(csv[2][0], "'+3 for the high ground");
    EXPECT_EQ(csv[6][0], "-3");
    EXPECT_EQ(csv[7][0], "+2");
}

}  // namespace
}  // namespace haldrim::test
