#include "files/ArmyFileFailures.h"

#include <string>

namespace haldrim {

namespace {

constexpr const char* kIncompleteText = "This is not a complete army file (offset ";
constexpr const char* kListsTooLargeText =
    "The reserved lists of this army file would take more than the 1 MB of memory one army may use (offset ";
constexpr const char* kTooLongText = " is longer than the 32767 bytes an army file can store";

}  // namespace

Failure incompleteArmyFile(std::size_t offset) {
    return {kIncompleteArmyFile, kIncompleteText + std::to_string(offset) + ")"};
}

Failure listsTooLarge(std::size_t offset) {
    return {kListsTooLarge, kListsTooLargeText + std::to_string(offset) + ")"};
}

Failure textTooLong(const std::string& fieldName) {
    return {kTextTooLong, fieldName + kTooLongText};
}

}  // namespace haldrim
