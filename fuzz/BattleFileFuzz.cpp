// Any text either is refused or reads to a battle that writes a text which
// reads back to a battle writing that same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "session/BattleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const haldrim::Result<haldrim::BattleFile> read = haldrim::readBattleFile(text);
    if (!read) {
        if (read.failure().description.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::string written = haldrim::battleFileText(read.value());
    const haldrim::Result<haldrim::BattleFile> again = haldrim::readBattleFile(written);
    if (!again || haldrim::battleFileText(again.value()) != written) {
        std::abort();
    }
    return 0;
}
