/*
 * Builds a CSV row field by field in one string. addText guards the text and hands it to add,
 * which sets the comma and the quotes; finish must come last and once, as it moves the string out.
 */
#include "session/CsvRow.h"

#include <utility>

namespace haldrim {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kNeedsQuotes = ",\"\r\n";
// A spreadsheet reads a cell that begins with one of these as a formula.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

}  // namespace

void CsvRow::add(std::string_view field) {
    // A flag marks the first field because that field may be empty: "" and then "a" must give
    // ",a".
    m_text += m_empty ? "" : ",";
    m_empty = false;
    if (field.find_first_of(kNeedsQuotes) == std::string_view::npos) {
        m_text += field;
        return;
    }
    m_text += '"';
    for (const char c : field) {
        m_text += c;
        if (c == '"') {
            m_text += '"';
        }
    }
    m_text += '"';
}

void CsvRow::add(std::int32_t number) {
    add(std::to_string(number));
}

void CsvRow::addText(std::string_view text) {
    if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos) {
        add("'" + std::string(text));
    } else {
        add(text);
    }
}

std::string CsvRow::finish() {
    m_text += kLineEnd;
    return std::move(m_text);
}

}  // namespace haldrim
