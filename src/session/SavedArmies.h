#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>

#include "session/RecordBytes.h"

namespace haldrim {

class MainForm;
struct ArmyRecord;

// Which file each side's army came from and whether it differs from it, told
// by the form's loads and saves. An army is compared by the bytes Save would
// write, less the figures worked out against the other side (its level, the
// troop ratio's and the level's bonuses, the total), which change with the
// other army and are no edit of this one. A side remembers the files it held
// lately, so an Undo that puts back an earlier army finds that army's file;
// an army the other side held, as after a swap of the sides, finds its file too.
class SavedArmies {
public:
    // As many of a side's files as Undo can go back through loads.
    static constexpr std::size_t kKeptFiles = 101;

    // Listens to the form's loads and saves from now on.
    explicit SavedArmies(MainForm& form);
    SavedArmies(const SavedArmies&) = delete;
    SavedArmies& operator=(const SavedArmies&) = delete;

    // The armies start-up left: an army still like them is no unsaved work.
    void started();

    // side: 0 Side A, 1 Side B. The file the side's army was last loaded from
    // or saved to that holds it as it is now, else the last one; empty when
    // the side never had one.
    const std::string& file(int side) const;
    // True when the side's army is neither as its files hold it nor as
    // start-up left it.
    bool differs(int side) const;

    // A file a side held, and its army as compared.
    struct Kept {
        std::string path;
        std::string bytes;
    };
    // What the sides remember, as read from bytes.
    struct Contents {
        std::array<std::deque<Kept>, 2> kept;
        std::array<std::string, 2> started;
    };
    void write(RecordWriter& out) const;
    // Fails the reading on bytes that do not hold what write() wrote.
    static Contents read(RecordReader& in);
    void replaceWith(Contents contents);

private:
    void remember(int side, const std::string& path, const ArmyRecord& army);
    const Kept* holding(int side) const;

    const MainForm& m_form;
    // Newest first; a file's older content is dropped when it is written again.
    std::array<std::deque<Kept>, 2> m_kept;
    std::array<std::string, 2> m_started;
};

// "Side A: Iron Legion, not saved · Side B: Hill Clans, not saved" for each
// side whose army differs from its file; empty when neither does.
std::string unsavedArmiesText(const SavedArmies& saved, const MainForm& form);

}  // namespace haldrim
