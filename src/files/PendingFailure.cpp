/*
 * Pairs a failure number with the sentence that describes it: system failures take errno and the
 * system's message, the others a number of the program's own and a fixed text completed with an
 * offset or a field name.
 */
#include "files/PendingFailure.h"

#include <system_error>

namespace haldrim {

namespace {

// The bracket is closed where the offset is added, as in "(offset 12)".
constexpr const char* kIncompleteText = "This is not a complete army file (offset ";
constexpr const char* kListsTooLargeText =
    "The reserved lists of this army file would take more than the 1 MB of memory one army may use (offset ";
constexpr const char* kTooLongText = " is longer than the 32767 bytes an army file can store";

}  // namespace

PendingFailure systemFailure(int errorNumber) {
    return {errorNumber, std::generic_category().message(errorNumber)};
}

PendingFailure incompleteArmyFile(std::size_t offset) {
    return {kIncompleteArmyFile, kIncompleteText + std::to_string(offset) + ")"};
}

PendingFailure listsTooLarge(std::size_t offset) {
    return {kListsTooLarge, kListsTooLargeText + std::to_string(offset) + ")"};
}

PendingFailure textTooLong(const std::string& fieldName) {
    return {kTextTooLong, fieldName + kTooLongText};
}

}  // namespace haldrim
