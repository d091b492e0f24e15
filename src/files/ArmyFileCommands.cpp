#include "files/ArmyFileCommands.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "form/MainForm.h"

#include "army/ArmyTotal.h"
#include "army/EditingCycle.h"
#include "core/FileChecks.h"
#include "core/ProgramTitle.h"
#include "core/TextLookup.h"
#include "files/ArmyFile.h"
#include "files/ArmyFileCodec.h"

namespace haldrim {

namespace {

constexpr const char* kChooseSideText =
    "Please click on either the Side A or Side B tab before using this menu.";
constexpr const char* kFileNotFoundText = "File not found.";
constexpr const char* kPathNotFoundText = "File not found: %1";
constexpr const char* kLostCharactersText =
    "Some characters cannot be stored in an army file and will be saved as \"?\" in: %1.";
const std::string kLoadTitle = titled("Load ", " Army File");
const std::string kSaveTitle = titled("Save ", " Army File");
const std::string kArmyFilter = titled("", " Army Files (*.Army)|*.Army|All Files|*.*");
constexpr const char* kArmyExtension = ".Army";
// Hide the read-only box, the path must exist, the file must exist.
constexpr std::uint32_t kLoadFlags = 0x1804;
// Hide the read-only box, the path must exist, ask before replacing a file.
constexpr std::uint32_t kSaveFlags = 0x806;
// Characters a file name may not hold, and the full stop that would end it.
constexpr std::string_view kNameBreakers = "\\/:*?\"<>|.";

void tell(MainForm& form, std::string text, MessageIcon icon) {
    MessageRequest request;
    request.text = std::move(text);
    request.title = kProgramTitle;
    request.buttons = MessageButtons::Ok;
    request.icon = icon;
    form.dialogs.messageBox(request);
}

// Tells the user why nothing was done, which is the failure.
Failure told(MainForm& form, const std::string& text, MessageIcon icon) {
    tell(form, text, icon);
    return {0, text};
}

// Files belong to an army tab; the combat tab has none to load or save.
Result<> onAnArmyTab(MainForm& form) {
    if (form.selectedTab() <= kTabSideB) {
        return {};
    }
    return told(form, kChooseSideText, MessageIcon::Exclamation);
}

std::optional<std::string> askForFile(MainForm& form, FileDialogKind kind) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = kind == FileDialogKind::Open ? kLoadTitle : kSaveTitle;
    request.filter = kArmyFilter;
    request.defaultExtension = kArmyExtension;
    request.initialName = form.CommonDialogFileName;
    request.flags = kind == FileDialogKind::Open ? kLoadFlags : kSaveFlags;
    request.category = FileCategory::ArmyFile;
    std::optional<std::string> path = form.dialogs.fileDialog(request);
    if (path) {
        form.CommonDialogFileName = *path;
    }
    return path;
}

std::string proposedName(const std::string& armyName) {
    std::string name = armyName;
    for (char& c : name) {
        if (kNameBreakers.find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return name + kArmyExtension;
}

// Told once, before anything is written, so the user knows what the file holds.
void warnOfLostCharacters(MainForm& form, const EncodedArmy& encoded) {
    if (encoded.lossyFields.empty() || !encoded.tooLongField.empty()) {
        return;
    }
    std::string fields;
    for (std::size_t i = 0; i < encoded.lossyFields.size(); ++i) {
        fields += (i == 0 ? "" : ", ") + encoded.lossyFields[i];
    }
    tell(form, lookUpComposed(textContext::kMessage, kLostCharactersText, {fields}),
         MessageIcon::Exclamation);
}

// The file's opposing level is the one of whatever army faced it when it
// was saved; it faces the army on the other tab now.
void showLoaded(MainForm& form) {
    if (const ArmyRecord* opposing = opposingSlot(form.armies, form.selectedTab())) {
        form.armies.CurArmy.OtherLevel = opposing->AvgLevel;
    }
    CurArmy_Save(form);
    CurArmy_Update(form);
    CalcTotal(form);
}

// notFound is told when there is no file at path.
Result<> loadChosenFile(MainForm& form, const std::string& path, const std::string& notFound) {
    if (!FileExists(path)) {
        return told(form, notFound, MessageIcon::None);
    }
    if (Result<> read = ReadArmyFile(form, path); !read) {
        return read;
    }
    showLoaded(form);
    form.onArmyLoaded.tell(path);
    return {};
}

}  // namespace

Result<> cmdLoadArmy_Click(MainForm& form) {
    if (Result<> tab = onAnArmyTab(form); !tab) {
        return tab;
    }
    const std::optional<std::string> path = askForFile(form, FileDialogKind::Open);
    if (!path) {
        return Failure::cancelled();
    }
    return loadChosenFile(form, *path, kFileNotFoundText);
}

Result<> loadArmyFrom(MainForm& form, const std::string& path) {
    if (Result<> tab = onAnArmyTab(form); !tab) {
        return tab;
    }
    form.CommonDialogFileName = path;
    // Not chosen in a dialog just now, so the message says which file it was.
    return loadChosenFile(form, path, lookUpComposed(textContext::kMessage, kPathNotFoundText, {path}));
}

void putLoadedArmy(MainForm& form, ArmyRecord army) {
    form.armies.CurArmy = std::move(army);
    showLoaded(form);
}

Result<> cmdSaveArmy_Click(MainForm& form) {
    if (Result<> tab = onAnArmyTab(form); !tab) {
        return tab;
    }
    // The dialog keeps the proposed name even when it is cancelled.
    form.CommonDialogFileName = proposedName(form.armies.CurArmy.ArmyName);
    const std::optional<std::string> path = askForFile(form, FileDialogKind::Save);
    if (!path) {
        return Failure::cancelled();
    }
    const EncodedArmy encoded = encodeArmy(form.armies.CurArmy);
    warnOfLostCharacters(form, encoded);
    Result<> written = WriteArmyFile(form, *path, encoded);
    if (written) {
        form.onArmySaved.tell(*path);
    }
    CurArmy_Save(form);
    CurArmy_Update(form);
    return written;
}

void wireArmyFiles(MainForm& form) {
    form.cmdLoadArmy.onClick = [&form] { cmdLoadArmy_Click(form); };
    form.cmdSaveArmy.onClick = [&form] { cmdSaveArmy_Click(form); };
}

}  // namespace haldrim
