#include "files/ArmyFile.h"

#include <utility>

#include "form/MainForm.h"

#include "core/FileReading.h"
#include "files/ErrorReport.h"
#include "files/FileContents.h"
#include "files/PendingFailure.h"

namespace haldrim {

namespace {

constexpr const char* kLoadingContext = "Loading an army";
constexpr const char* kSavingContext = "Saving an army";

}  // namespace

bool ReadArmyFile(MainForm& form, const std::string& path) {
    form.pendingFailure = {};
    bool complete = false;
    std::string bytes;
    // What follows the record is ignored, so a longer file is not read to its end.
    if (const int error = readFileContents(path, bytes, kLongestArmyFile); error != 0) {
        form.pendingFailure = systemFailure(error);
    } else {
        DecodedArmy decoded = decodeArmy(bytes);
        complete = decoded.complete;
        if (complete) {
            form.armies.CurArmy = std::move(decoded.army);
        } else {
            form.pendingFailure = decoded.listsTooLarge ? listsTooLarge(decoded.failedAt)
                                                        : incompleteArmyFile(decoded.failedAt);
        }
    }
    ShowError(form, kLoadingContext);
    return complete;
}

bool WriteArmyFile(MainForm& form, const std::string& path, const EncodedArmy& encoded) {
    form.pendingFailure = {};
    if (!encoded.tooLongField.empty()) {
        form.pendingFailure = textTooLong(encoded.tooLongField);
    } else if (const int error = replaceFileContents(path, encoded.bytes); error != 0) {
        form.pendingFailure = systemFailure(error);
    }
    const bool written = form.pendingFailure.number == 0;
    ShowError(form, kSavingContext);
    return written;
}

}  // namespace haldrim
