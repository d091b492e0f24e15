#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace haldrim {

// A figure stays as it is wherever the report goes; a text may be a user's
// name and is guarded where a spreadsheet would run it.
enum class CellKind { Text, Figure };

struct ReportColumn {
    std::string heading;
    CellKind kind = CellKind::Text;
};

// A titled table; each row holds one cell per column.
struct ReportTable {
    std::string title;
    std::vector<ReportColumn> columns;
    std::vector<std::vector<std::string>> rows;
};

// What a window shows, for taking elsewhere: its title, then lines of text
// and tables in the order the window shows them.
struct ReportDocument {
    using Block = std::variant<std::string, ReportTable>;

    std::string title;
    std::vector<Block> blocks;
};

// Whether block i is set apart from what comes before it: the first block
// from the title, and a table from anything; lines that follow one another
// stand together.
bool standsApart(const std::vector<ReportDocument::Block>& blocks, std::size_t i);

// The text with each tab, CR and LF made a blank, for a cell or line that
// must stay on one line.
std::string singleLineText(std::string_view text);

}  // namespace haldrim
