#include "session/ReportFile.h"

#include "files/FileContents.h"

namespace haldrim {

namespace {

constexpr char kNotSavedBefore[] = "The report could not be saved to ";
constexpr char kNotSavedMiddle[] = ": ";
constexpr char kNotSavedAfter[] = ".";

}  // namespace

Result<> saveReportFile(const std::string& path, std::string_view bytes) {
    Result<> replaced = replaceFileContents(path, bytes);
    if (replaced) {
        return replaced;
    }
    Failure failure = replaced.failure();
    failure.description = kNotSavedBefore + path + kNotSavedMiddle + failure.description + kNotSavedAfter;
    return failure;
}

}  // namespace haldrim
