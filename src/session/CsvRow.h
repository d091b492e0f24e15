#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace haldrim {

// One row of a CSV file as spreadsheets read it: UTF-8; a field holding a
// comma, quote, CR or LF is quoted with its quotes doubled; the row ends in
// CR LF. A text that begins with =, +, -, @, a tab or a CR gets a leading '
// so that no spreadsheet reads it as a formula; figures are written as they are.
class CsvRow {
public:
    // A figure, or a text the program made itself.
    void add(std::string_view field);
    void add(std::int32_t number);
    // A text a user may have written: a name, a description.
    void addText(std::string_view text);

    std::string finish();

private:
    std::string m_text;
    bool m_empty = true;
};

}  // namespace haldrim
