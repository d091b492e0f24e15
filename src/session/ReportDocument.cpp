/*
 * Layout rules shared by the report writers; standsApart answers for block 0 first, so it never
 * looks for a block before it.
 */
#include "session/ReportDocument.h"

namespace haldrim {

bool standsApart(const std::vector<ReportDocument::Block>& blocks, std::size_t i) {
    return i == 0 || std::holds_alternative<ReportTable>(blocks[i]) ||
           std::holds_alternative<ReportTable>(blocks[i - 1]);
}

std::string singleLineText(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return line;
}

}  // namespace haldrim
