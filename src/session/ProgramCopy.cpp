/*
 * Builds a fresh Program and carries the original's form state over: the catalogue path, dialog
 * file name and rows on their own, the rest through a snapshot.
 */
#include "session/ProgramCopy.h"

#include "form/ModelSnapshot.h"

#include "army/MiscModifiers.h"

namespace haldrim {

std::unique_ptr<Program> copyProgram(const Program& original, PlatformParts platform, RandomSource& random) {
    auto copy = std::make_unique<Program>(platform, random);
    const MainForm& from = original.form();
    MainForm& to = copy->form();
    to.CataloguePath = from.CataloguePath;
    to.CommonDialogFileName = from.CommonDialogFileName;
    copyMiscRows(from, to);
    restoreSnapshot(to, takeSnapshot(from));
    return copy;
}

}  // namespace haldrim
