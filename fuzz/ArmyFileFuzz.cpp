// Any bytes either fail at an offset inside them or decode to an army that
// encodes back to exactly the bytes it was read from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/ArmyFileCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const haldrim::DecodedArmy decoded = haldrim::decodeArmy(bytes);
    if (!decoded.complete) {
        if (decoded.failedAt > size) {
            std::abort();
        }
        return 0;
    }
    const haldrim::EncodedArmy encoded = haldrim::encodeArmy(decoded.army);
    if (!encoded.tooLongField.empty() || !encoded.lossyFields.empty() || !bytes.starts_with(encoded.bytes) ||
        encoded.bytes.size() < haldrim::kEmptyArmyFileSize) {
        std::abort();
    }
    return 0;
}
