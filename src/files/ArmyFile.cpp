#include "files/ArmyFile.h"

#include <utility>

#include "form/MainForm.h"

#include "core/FileReading.h"
#include "files/ArmyFileFailures.h"
#include "files/ErrorReport.h"
#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr const char* kLoadingContext = "Loading an army";
constexpr const char* kSavingContext = "Saving an army";

}  // namespace

bool ReadArmyFile(MainForm& form, const std::string& path) {
    form.pendingFailure = {};
    bool complete = false;
    // What follows the record is ignored, so a longer file is not read to its end.
    if (const Result<std::string> bytes = readFileContents(path, kLongestArmyFile); !bytes) {
        form.pendingFailure = bytes.failure();
    } else {
        DecodedArmy decoded = decodeArmy(bytes.value());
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
    } else if (Result<> replaced = replaceFileContents(path, encoded.bytes); !replaced) {
        form.pendingFailure = replaced.failure();
    }
    const bool written = form.pendingFailure.number == 0;
    ShowError(form, kSavingContext);
    return written;
}

}  // namespace haldrim
