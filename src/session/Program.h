#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form/MainForm.h"
#include "session/BattleFileActions.h"
#include "session/BattleJournal.h"
#include "session/SavedArmies.h"

#include "army/MiscModifiers.h"
#include "core/Listeners.h"

namespace haldrim {

// The whole program without a toolkit, the main window's form at its heart:
// builds the form, wires every control to its handler, runs the start-up and
// lays the window out on a resize. The window and the command-line tool both
// drive the program through it.
class Program {
public:
    Program(PlatformParts platform, RandomSource& random);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    MainForm& form() { return m_form; }
    const MainForm& form() const { return m_form; }
    // The battle log and undo history of the run.
    BattleJournal& journal() { return m_journal; }
    const BattleJournal& journal() const { return m_journal; }
    // The file of each side's army and whether it differs from it.
    SavedArmies& savedArmies() { return m_savedArmies; }
    const SavedArmies& savedArmies() const { return m_savedArmies; }

    void Form_Load();
    // The start-up on a catalogue of stand-in rows in place of a catalogue file.
    void Form_Load(const std::vector<StandInRow>& catalogue);
    // Armies named when the program is started: the first is loaded on Side
    // A's tab and the second on Side B's, as Load would; Side A's tab is
    // shown afterwards. A battle file named alone is opened as Open Battle
    // opens it.
    void openArmies(const std::vector<std::string>& paths);
    // Load on the army tab shown, from a path instead of the dialog; logged
    // and undoable as Load is.
    Result<> loadArmyFrom(const std::string& path) { return m_journal.loadArmyFrom(path); }
    // Edit > Swap Sides: logged and undoable.
    void swapSides() { m_journal.swapSides(); }
    // Told the path of each battle file opened or saved.
    Listeners<std::string> onBattleFileUsed;
    // What the battle file opened last leaves for the next save of one.
    const BattleFileExtras& battleFileExtras() const { return m_battleFileExtras; }
    void setBattleFileExtras(BattleFileExtras extras) { m_battleFileExtras = std::move(extras); }
    // The client area's size in twips.
    void Form_Resize(double clientWidth, double clientHeight, bool minimized);

private:
    void startWith(const std::function<void()>& readCatalogue);

    MainForm m_form;
    BattleJournal m_journal{m_form};
    SavedArmies m_savedArmies{m_form};
    BattleFileExtras m_battleFileExtras;
};

}  // namespace haldrim
