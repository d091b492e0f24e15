#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace haldrim {

// Plain decimal digits held on the stack: the combat tab assigns dozens
// of numbers per battle, and a simulation fights millions of battles.
class DecimalChars {
public:
    explicit DecimalChars(std::int64_t n) {
        m_size = static_cast<std::size_t>(
            std::to_chars(m_chars.data(), m_chars.data() + m_chars.size(), n).ptr - m_chars.data());
    }

    std::string_view view() const { return {m_chars.data(), m_size}; }
    operator std::string_view() const { return view(); }

private:
    std::array<char, 20> m_chars;  // "-9223372036854775808"
    std::size_t m_size = 0;
};

}  // namespace haldrim
