#pragma once

#include <cstddef>
#include <string_view>

namespace haldrim {

// Hands out the lines of a text one by one; a line ends with LF or CRLF, and
// a last line without an end still counts. Past the end, lines are empty.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_rest(text) {}

    bool atEnd() const { return m_rest.empty(); }

    std::string_view next() {
        const std::size_t end = m_rest.find('\n');
        std::string_view line = m_rest.substr(0, end);
        m_rest = end == std::string_view::npos ? std::string_view{} : m_rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return line;
    }

private:
    std::string_view m_rest;
};

}  // namespace haldrim
