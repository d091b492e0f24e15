#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace haldrim {

// Army files and the catalogue are Windows-1252. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 controls of
// the same value, so any byte string survives a decode then encode unchanged.
std::string decodeWindows1252(std::string_view bytes);

// A code point outside Windows-1252, and each malformed UTF-8 sequence, becomes
// '?'; *lostCharacters, when given, tells whether that happened.
std::string encodeWindows1252(std::string_view utf8, bool* lostCharacters = nullptr);

// The length of the well-formed UTF-8 sequence starting at text[pos], 0 when
// there is none.
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos);
// Whether the whole text is well-formed UTF-8.
bool wellFormedUtf8(std::string_view text);

// Appends a Unicode scalar value (not a surrogate, at most U+10FFFF) as UTF-8.
void appendUtf8(std::string& text, char32_t codePoint);

}  // namespace haldrim
