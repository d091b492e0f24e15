#pragma once

#include <string_view>

#include "core/RichDocument.h"

namespace haldrim {

// Reads the character formatting, paragraphs, font table and colour table of
// an RTF document and drops everything else. Any input gives a document:
// unknown control words are ignored, unbalanced braces tolerated, and reading
// ends where the outermost group closes. Text is taken as UTF-8 where it is
// well-formed UTF-8 and as Windows-1252 elsewhere, since the program's own
// documents are built from UTF-8 strings.
RichDocument ReadRtf(std::string_view rtf);

}  // namespace haldrim
