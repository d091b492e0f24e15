/*
 * Reads an army file into CurArmy and writes an encoded army to a file. A load decodes into a
 * separate record, which is moved into CurArmy only after every check has passed. Each way out of
 * both functions goes through reported, which shows a failure to the user before handing it back.
 */
#include "files/ArmyFile.h"

#include <string_view>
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

// The failure, if any, as the error report shows it.
Result<> reported(MainForm& form, Result<> result, std::string_view context) {
    // Set on success too, so that a failure left from earlier is not shown as this one's.
    form.pendingFailure = result ? Failure{} : result.failure();
    ShowError(form, context);
    return result;
}

}  // namespace

Result<> ReadArmyFile(MainForm& form, const std::string& path) {
    // What follows the record is ignored, so a longer file is not read to its end.
    const Result<std::string> bytes = readFileContents(path, kLongestArmyFile);
    if (!bytes) {
        return reported(form, bytes.failure(), kLoadingContext);
    }
    DecodedArmy decoded = decodeArmy(bytes.value());
    if (!decoded.complete) {
        return reported(
            form,
            decoded.listsTooLarge ? listsTooLarge(decoded.failedAt) : incompleteArmyFile(decoded.failedAt),
            kLoadingContext);
    }
    form.armies.CurArmy = std::move(decoded.army);
    return reported(form, {}, kLoadingContext);
}

Result<> WriteArmyFile(MainForm& form, const std::string& path, const EncodedArmy& encoded) {
    // encoded.bytes is empty in this case, so going on would replace the file by an empty one.
    if (!encoded.tooLongField.empty()) {
        return reported(form, textTooLong(encoded.tooLongField), kSavingContext);
    }
    return reported(form, replaceFileContents(path, encoded.bytes), kSavingContext);
}

}  // namespace haldrim
