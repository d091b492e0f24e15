#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "form/Platform.h"

#include "core/Result.h"

namespace haldrim {

// A kind of file a report is saved as, and what its save dialog shows.
struct ReportFileKind {
    const char* title;
    const char* filter;
    const char* extension;  // with its dot
    FileCategory category;
};

inline constexpr char kCsvFilter[] = "CSV Files (*.csv)|*.csv|All Files|*.*";

// Asks through the platform's save dialog where to save a file of the kind,
// starting from initialName; nothing when the user cancelled.
std::optional<std::string> askReportPath(Dialogs& dialogs, const ReportFileKind& kind,
                                         const std::string& initialName);

// Writes the bytes through the safe save; a failure is told in the
// platform's message box.
Result<> writeReportFile(Dialogs& dialogs, const std::string& path, std::string_view bytes);

// Tells the user in the platform's message box why a report was not saved.
void tellReportNotSaved(Dialogs& dialogs, const std::string& why);

}  // namespace haldrim
