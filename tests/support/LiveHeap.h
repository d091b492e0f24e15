#pragma once

#include <cstddef>

namespace haldrim::test {

// The bytes the program holds on the heap through new and delete, counted
// as the allocator gives them; a program that links LiveHeap.cpp counts.
std::size_t liveHeapBytes();

}  // namespace haldrim::test
