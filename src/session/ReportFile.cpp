/*
 * Replaces the file and, on failure, rewords only the description: the new message takes in the
 * path and the old description, and the rest of the Failure is kept.
 */
#include "session/ReportFile.h"

#include "core/TextLookup.h"
#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr char kNotSaved[] = "The report could not be saved to %1: %2.";

}  // namespace

Result<> saveReportFile(const std::string& path, std::string_view bytes) {
    Result<> replaced = replaceFileContents(path, bytes);
    if (replaced) {
        return replaced;
    }
    Failure failure = replaced.failure();
    failure.description = lookUpComposed(textContext::kMessage, kNotSaved, {path, failure.description});
    return failure;
}

}  // namespace haldrim
