#pragma once

namespace haldrim {

// The least value in (low, high] at which reaches() holds, given that it
// holds at high and, once it holds, at every larger value: each step halves
// the range.
template <typename Number, typename Reaches>
Number leastReaching(Number low, Number high, Reaches reaches) {
    while (high - low > 1) {
        const Number middle = low + (high - low) / 2;
        if (reaches(middle)) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return high;
}

}  // namespace haldrim
