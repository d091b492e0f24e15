#pragma once

#include <cstddef>
#include <string_view>

namespace haldrim {

// Whether a carriage return without a line feed after it ends a line.
enum class LoneCarriageReturn { InLine, EndsLine };

// Hands out the lines of a text one by one; a line ends with LF or CRLF (or a
// lone CR, when asked), and a last line without an end still counts. Past the
// end, lines are empty.
class LineReader {
public:
    explicit LineReader(std::string_view text, LoneCarriageReturn loneCr = LoneCarriageReturn::InLine)
        : m_rest(text), m_loneCr(loneCr) {}

    bool atEnd() const { return m_rest.empty(); }

    std::string_view next() {
        if (m_loneCr == LoneCarriageReturn::EndsLine) {
            return nextEndingAtEither();
        }
        const std::size_t end = m_rest.find('\n');
        std::string_view line = m_rest.substr(0, end);
        m_rest = end == std::string_view::npos ? std::string_view{} : m_rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return line;
    }

private:
    std::string_view nextEndingAtEither() {
        const std::size_t end = m_rest.find_first_of("\r\n");
        const std::string_view line = m_rest.substr(0, end);
        if (end == std::string_view::npos) {
            m_rest = {};
        } else {
            const bool crlf = m_rest[end] == '\r' && end + 1 < m_rest.size() && m_rest[end + 1] == '\n';
            m_rest.remove_prefix(end + (crlf ? 2 : 1));
        }
        return line;
    }

    std::string_view m_rest;
    LoneCarriageReturn m_loneCr;
};

}  // namespace haldrim
