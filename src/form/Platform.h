#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace haldrim {

enum class MessageButtons { Ok, YesNo, AbortRetryIgnore };
enum class MessageIcon { None, Exclamation, Critical };
enum class MessageAnswer { Ok, Yes, No, Abort, Retry, Ignore };

struct MessageRequest {
    std::string text;
    std::string title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    int defaultButton = 1;  // 1-based position among the buttons
};

struct InputRequest {
    std::string prompt;
    std::string title;
    std::string defaultAnswer;
};

enum class FileDialogKind { Open, Save };
// The files a dialog is for: each kind starts in the folder last used for it.
enum class FileCategory { ArmyFile, BattleReport, ChartImage };

// The bit of FileDialogRequest::flags that refuses a name in a folder that
// does not exist.
inline constexpr std::uint32_t kFileDialogPathMustExist = 0x800;

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string title;
    std::string filter;            // "Description|pattern|Description|pattern"
    std::string defaultExtension;  // with its dot, ".Army"
    std::string initialName;
    std::uint32_t flags = 0;  // the common dialog's option bits
    FileCategory category = FileCategory::ArmyFile;
};

// What the model asks of the world outside it, in the parts its clients use:
// each handler reaches only the part it needs, and a copy of the program can
// take each part from somewhere else.

// The message, input and file dialogs.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual MessageAnswer messageBox(const MessageRequest& request) = 0;
    // An empty optional when the user cancelled.
    virtual std::optional<std::string> inputBox(const InputRequest& request) = 0;
    // A path, or an empty optional when the user cancelled.
    virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
};

// The help pages and the web pages they link to.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    virtual void openUrl(const std::string& address) = 0;
    virtual void showHelpContents() = 0;
    virtual void showHelpTopic(int topic) = 0;
};

// Where the program runs: its folder, the screen's twips and the number
// locale.
class Surroundings {
public:
    virtual ~Surroundings() = default;

    virtual std::string programFolder() = 0;
    virtual double twipsPerPixelX() = 0;
    virtual double twipsPerPixelY() = 0;
    virtual std::string decimalSeparator() = 0;
    virtual std::string thousandsSeparator() = 0;
};

// Progress of a long run.
class RunProgress {
public:
    virtual ~RunProgress() = default;

    // False when the user asked to stop the run. Called often, so an
    // implementation decides itself when to show anything.
    virtual bool reportProgress(std::int64_t done, std::int64_t total) = 0;
    // What the next long run does, for a platform that shows it; without a
    // name a run is taken for a simulation.
    virtual void nameNextRun(const std::string& /*label*/) {}
};

// The end of the program that the user asks for in an error report.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;

    // Ends the program at once; does not return to the caller.
    [[noreturn]] virtual void endProgram() = 0;
};

// The whole world of one running program: the window, the command-line tool
// and the tests each bring one.
class Platform : public Dialogs,
                 public HelpViewer,
                 public Surroundings,
                 public RunProgress,
                 public ProgramEnd {};

// The parts a form uses, taken from one platform or from several.
struct PlatformParts {
    // Implicit: a whole platform serves every part.
    PlatformParts(Platform& whole)
        : dialogs(whole), help(whole), surroundings(whole), progress(whole), programEnd(whole) {}
    PlatformParts(Dialogs& dialogsRef, HelpViewer& helpRef, Surroundings& surroundingsRef,
                  RunProgress& progressRef, ProgramEnd& programEndRef)
        : dialogs(dialogsRef),
          help(helpRef),
          surroundings(surroundingsRef),
          progress(progressRef),
          programEnd(programEndRef) {}

    Dialogs& dialogs;
    HelpViewer& help;
    Surroundings& surroundings;
    RunProgress& progress;
    ProgramEnd& programEnd;
};

}  // namespace haldrim
