/*
 * Takes a report's bytes to a file in two steps that the caller joins: a file kind becomes a save
 * request that yields the chosen path, then the bytes are written there and a failure is told.
 */
#include "gui/ReportFileDialog.h"

#include "session/ReportFile.h"

#include "core/ProgramTitle.h"

namespace haldrim {

namespace {

// Hide the read-only box, the path must exist, ask before replacing a file.
constexpr std::uint32_t kSaveFlags = 0x806;

}  // namespace

std::optional<std::string> askReportPath(Dialogs& dialogs, const ReportFileKind& kind,
                                         const std::string& initialName) {
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.title = kind.title;
    request.filter = kind.filter;
    request.defaultExtension = kind.extension;
    request.initialName = initialName;
    request.flags = kSaveFlags;
    request.category = kind.category;
    return dialogs.fileDialog(request);
}

// The failure is returned as well as told, so a caller can stop on it but needs no message of its
// own.
Result<> writeReportFile(Dialogs& dialogs, const std::string& path, std::string_view bytes) {
    Result<> saved = saveReportFile(path, bytes);
    if (!saved) {
        tellReportNotSaved(dialogs, saved.failure().description);
    }
    return saved;
}

void tellReportNotSaved(Dialogs& dialogs, const std::string& why) {
    MessageRequest message;
    message.text = why;
    message.title = kProgramTitle;
    message.icon = MessageIcon::Exclamation;
    dialogs.messageBox(message);
}

}  // namespace haldrim
