// Any bytes give entries whose ranges are ordered, within the clamp of
// whole numbers, and whose first value is one end of the range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "army/Catalogue.h"

namespace {

constexpr std::int16_t kLargest = 32000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const haldrim::MiscEntry& entry : haldrim::parseCatalogue(bytes)) {
        const bool ordered = entry.low <= entry.high && entry.low >= -kLargest && entry.high <= kLargest;
        const bool atAnEnd = entry.defaultValue == entry.low || entry.defaultValue == entry.high;
        if (!ordered || !atAnEnd) {
            std::abort();
        }
    }
    return 0;
}
