#pragma once

#include <string>
#include <string_view>

namespace haldrim {

// A name, path or argument as the text output may show it: C0 controls, DEL
// and the C1 controls U+0080 to U+009F become \xHH (\u00HH for C1), so a
// name can neither move the cursor, send an escape sequence, nor break a line.
// Everything else, accents included, stays byte for byte.
std::string terminalText(std::string_view text);

}  // namespace haldrim
