/*
 * Tells whether each side's army still matches a file or the start-up armies, by comparing encoded
 * bytes. A load or save on the form puts the path and the army's bytes at the front of that side's
 * list; file() and differs() encode the army as it is now and look for it through holding(). The
 * lists and start-up bytes can also be written to a session, and read() builds them apart, so
 * nothing changes until replaceWith().
 */
#include "session/SavedArmies.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "form/MainForm.h"

#include "army/EditingCycle.h"
#include "battle/CombatTab.h"
#include "core/ArmyRecord.h"
#include "core/TextLookup.h"
#include "files/ArmyFileCodec.h"

namespace haldrim {

namespace {

constexpr char kNamedNotSaved[] = "%1: %2, not saved";
constexpr char kNotSaved[] = "%1: not saved";
constexpr char kSideSeparator[] = " \u00b7 ";

// Empty when the army cannot be written, which then matches nothing.
std::string ownBytes(const ArmyRecord& army) {
    // Works on a copy, so the army on the form keeps these four figures.
    ArmyRecord own = army;
    own.OtherLevel = 0.0F;
    own.RatioBonus = 0;
    own.LevelBonus = 0;
    own.TotalMod = 0;
    return encodeArmy(own).bytes;
}

std::size_t slot(int side) {
    return static_cast<std::size_t>(side);
}

// file() returns a reference, so its empty answer needs an object that outlives the call.
const std::string kNoFile;

}  // namespace

SavedArmies::SavedArmies(MainForm& form) : m_form(form) {
    // The tab is asked for when the event comes, not when listening starts. The callbacks hold
    // this and the form's address, so both must still exist whenever one runs.
    const auto sideShown = [&form] { return form.selectedTab() - kTabSideA; };
    // Both are told on the side's own tab; a save before its army is stored again.
    form.onArmyLoaded.listen([this, sideShown](const std::string& path) {
        remember(sideShown(), path, sideArmyNow(m_form, sideShown()));
    });
    form.onArmySaved.listen(
        [this, sideShown](const std::string& path) { remember(sideShown(), path, m_form.armies.CurArmy); });
}

void SavedArmies::started() {
    for (int side = 0; side < 2; ++side) {
        m_started[slot(side)] = ownBytes(sideArmyNow(m_form, side));
    }
}

const std::string& SavedArmies::file(int side) const {
    // A match names its file even when it is not the newest; an edited army matches none and falls
    // back to the file last loaded or saved.
    if (const Kept* kept = holding(side)) {
        return kept->path;
    }
    const std::deque<Kept>& files = m_kept[slot(side)];
    return files.empty() ? kNoFile : files.front().path;
}

bool SavedArmies::differs(int side) const {
    if (holding(side) != nullptr) {
        return false;
    }
    const std::string now = ownBytes(sideArmyNow(m_form, side));
    // An army that cannot be written counts as differing, tested first because empty start-up
    // bytes would equal it. Either side's start-up army will do, so two untouched armies that were
    // swapped are no unsaved work.
    return now.empty() || (now != m_started[0] && now != m_started[1]);
}

void SavedArmies::remember(int side, const std::string& path, const ArmyRecord& army) {
    if (side < 0 || side > 1) {
        return;
    }
    // The file no longer holds what either side kept of it.
    for (std::deque<Kept>& kept : m_kept) {
        // Both lists are searched: when Side B saves over a file that Side A loaded, Side A's
        // entry must go too.
        std::erase_if(kept, [&path](const Kept& file) { return file.path == path; });
    }
    std::deque<Kept>& files = m_kept[slot(side)];
    files.push_front({path, ownBytes(army)});
    // One entry came in, so dropping one is enough: the 102nd pushes out the oldest.
    if (files.size() > kKeptFiles) {
        files.pop_back();
    }
}

const SavedArmies::Kept* SavedArmies::holding(int side) const {
    const std::string now = ownBytes(sideArmyNow(m_form, side));
    if (now.empty()) {
        return nullptr;
    }
    // The side's own files first; an army the other side held, as after a
    // swap of the sides, still belongs to its file.
    for (const int holder : {side, 1 - side}) {
        const std::deque<Kept>& files = m_kept[slot(holder)];
        const auto found =
            std::find_if(files.begin(), files.end(), [&now](const Kept& kept) { return kept.bytes == now; });
        if (found != files.end()) {
            // This points into the list, so use it before remember() or replaceWith() changes the
            // list.
            return &*found;
        }
    }
    return nullptr;
}

void SavedArmies::write(RecordWriter& out) const {
    // The order is start-up bytes, count, then path and bytes of each file, newest first; read()
    // must follow it exactly.
    for (std::size_t s = 0; s < 2; ++s) {
        out.text(m_started[s]);
        out.count(m_kept[s].size());
        for (const Kept& kept : m_kept[s]) {
            out.text(kept.path);
            out.text(kept.bytes);
        }
    }
}

SavedArmies::Contents SavedArmies::read(RecordReader& in) {
    Contents contents;
    for (std::size_t s = 0; s < 2; ++s) {
        contents.started[s] = in.text();
        const std::size_t count = in.count();
        // remember() keeps a list within kKeptFiles, so a larger count means damaged bytes.
        if (count > kKeptFiles) {
            in.fail();
            return {};
        }
        // A failed read ends the loop and may leave the contents partly filled, so the caller must
        // check the reader before using them.
        for (std::size_t k = 0; k < count && !in.failed(); ++k) {
            Kept kept;
            kept.path = in.text();
            kept.bytes = in.text();
            contents.kept[s].push_back(std::move(kept));
        }
    }
    return contents;
}

void SavedArmies::replaceWith(Contents contents) {
    m_kept = std::move(contents.kept);
    m_started = std::move(contents.started);
}

std::string unsavedArmiesText(const SavedArmies& saved, const MainForm& form) {
    std::string text;
    for (int side = 0; side < 2; ++side) {
        if (!saved.differs(side)) {
            continue;
        }
        if (!text.empty()) {
            text += kSideSeparator;
        }
        const std::string sideName = shownSideName(side);
        const std::string& name = form.armies.SideArmy[slot(side)].ArmyName;
        text += name.empty() ? lookUpComposed(textContext::kStatus, kNotSaved, {sideName})
                             : lookUpComposed(textContext::kStatus, kNamedNotSaved, {sideName, name});
    }
    return text;
}

}  // namespace haldrim
