/*
 * Builds the failures of army files, each a number that tells its kind and a looked-up message in
 * which the offset or field name stands for %1.
 */
#include "files/ArmyFileFailures.h"

#include <string>

#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr const char* kIncompleteText = "This is not a complete army file (offset %1)";
// The 1 MB is spelled out here, so it has to change with kMostListMemory.
constexpr const char* kListsTooLargeText =
    "The reserved lists of this army file would take more than the 1 MB of memory one army may use (offset "
    "%1)";
// The 32767 has to change with kMaxTextBytes.
constexpr const char* kTooLongText = "%1 is longer than the 32767 bytes an army file can store";

}  // namespace

Failure incompleteArmyFile(std::size_t offset) {
    return {kIncompleteArmyFile,
            lookUpComposed(textContext::kMessage, kIncompleteText, {std::to_string(offset)})};
}

Failure listsTooLarge(std::size_t offset) {
    return {kListsTooLarge,
            lookUpComposed(textContext::kMessage, kListsTooLargeText, {std::to_string(offset)})};
}

Failure textTooLong(const std::string& fieldName) {
    return {kTextTooLong, lookUpComposed(textContext::kMessage, kTooLongText, {fieldName})};
}

}  // namespace haldrim
