#pragma once

#include <string>
#include <string_view>

#include "core/RichDocument.h"

namespace haldrim {

// Font table, colour table (1 red, 2 blue) and 10-point font 0.
inline constexpr std::string_view RtfHeader =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 MS Sans Serif;\\f1\\fswiss\\fcharset0 Courier "
    "New;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\f0\\fs20 ";

// The header, the text unescaped (its control words take effect), a closing brace.
std::string RtfWrap(std::string_view text);

// The document's text with control words for its emphasis: \b1 and \b0 around
// bold runs, \par between paragraphs; backslashes and braces escaped.
std::string rtfSentence(const RichDocument& document);

// RtfWrap of rtfSentence. The header names the document's default font, which
// the program's documents keep.
std::string rtfText(const RichDocument& document);

}  // namespace haldrim
