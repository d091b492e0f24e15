/*
 * Carries the state of the running program into a session and back. takeSessionCopy() gathers what
 * is needed from the program, sessionFileOf() builds the session from that copy alone, and
 * restoreSession() puts a session back. The state is one run of record bytes holding the snapshot,
 * the journal and the saved armies, written and read in that same order. Each army is also stored
 * on its own beside it, with its ticked catalogue rows, its file and whether it differs from that
 * file.
 */
#include "session/SessionState.h"

#include <utility>

#include "form/ModelSnapshot.h"
#include "session/Program.h"
#include "session/SnapshotBytes.h"

#include "army/EditingCycle.h"
#include "core/TextLookup.h"
#include "files/ArmyFileCodec.h"

namespace haldrim {

namespace {

constexpr char kStateDamaged[] = "The session file is damaged: its state does not read.";
constexpr char kRowsMissing[] =
    "The armies of this session tick catalogue rows that the catalogue in use does not hold where they had "
    "them: %1. The session was not restored.";

std::string missingRowsText(const std::vector<TickedRow>& rows) {
    std::string names;
    for (const TickedRow& row : rows) {
        // The first name gets only an opening quote, later ones a comma before it: Axe and Bow
        // give "Axe", "Bow".
        names += (names.empty() ? "\"" : ", \"") + row.name + "\"";
    }
    return names;
}

}  // namespace

SessionCopy takeSessionCopy(Program& program) {
    const MainForm& form = program.form();
    RecordWriter state;
    writeSnapshot(state, takeSnapshot(form));
    program.journal().write(state);
    program.savedArmies().write(state);
    SessionCopy copy{state.bytes(), {}, {}, {}, {}};
    const SavedArmies& saved = program.savedArmies();
    for (int side = 0; side < 2; ++side) {
        const auto s = static_cast<std::size_t>(side);
        // An empty path stays unset, so a side that never had a file has no value rather than an
        // empty name.
        if (!saved.file(side).empty()) {
            copy.files[s] = saved.file(side);
        }
        copy.differsFromFile[s] = saved.differs(side);
        copy.armies[s] = sideArmyNow(form, side);
        // Taken from the copy just made, so the rows belong to the very army that is stored.
        copy.catalogueRows[s] = tickedRows(form, copy.armies[s]);
    }
    return copy;
}

bool holdsWork(const Program& program) {
    const BattleJournal& journal = program.journal();
    const SavedArmies& saved = program.savedArmies();
    // differs() alone is not enough: an army just loaded equals its file, yet the load is worth
    // bringing back, so a file on either side counts too.
    return !journal.log().entries().empty() || journal.history().canUndo() || journal.history().canRedo() ||
           saved.differs(0) || saved.differs(1) || !saved.file(0).empty() || !saved.file(1).empty();
}

SessionFile sessionFileOf(const SessionCopy& copy, std::int64_t writtenAt) {
    // The session starts as not closed; whoever closes it sets the mark, as
    // SessionFolder::keepClosed() does.
    SessionFile session{writtenAt, false, {}, copy.state};
    for (std::size_t s = 0; s < 2; ++s) {
        StoredArmy& army = session.armies[s];
        army.name = copy.armies[s].ArmyName;
        // An army Save cannot write still comes back through the state.
        army.bytes = encodeArmy(copy.armies[s]).bytes;
        army.catalogueRows = copy.catalogueRows[s];
        army.file = copy.files[s];
        army.differsFromFile = copy.differsFromFile[s];
    }
    return session;
}

Result<> restoreSession(Program& program, const SessionFile& session) {
    MainForm& form = program.form();
    // Tested before the state is read, so the user learns which rows are missing.
    if (const std::vector<TickedRow> missing = rowsMissingFrom(form, session.armies); !missing.empty()) {
        return Failure(0, lookUpComposed(textContext::kMessage, kRowsMissing, {missingRowsText(missing)}));
    }
    RecordReader in(session.state);
    // All three parts are read into objects of their own before the program is touched, and one
    // check after the last covers them all. Bytes left over count as damage too.
    ModelSnapshot snapshot = readSnapshot(in);
    BattleJournal::Contents journal = BattleJournal::read(in);
    SavedArmies::Contents saved = SavedArmies::read(in);
    if (in.failed() || !in.atEnd()) {
        return Failure(0, lookUpText(textContext::kMessage, kStateDamaged));
    }
    // Nothing from here on reports a failure. The saved armies listen to the form, so they are
    // replaced after it, and whatever it told them on the way is overwritten.
    restoreSnapshot(form, snapshot);
    program.journal().replaceWith(std::move(journal));
    program.savedArmies().replaceWith(std::move(saved));
    return {};
}

}  // namespace haldrim
