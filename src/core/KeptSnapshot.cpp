/*
 * Stores a snapshot with its long parts taken out into shared, constant objects, so that equal
 * parts of neighbouring snapshots exist once. The constructor and snapshot() both go through
 * visitLongParts(), and its order is the only link between a stored part and its place. A part
 * left out of that walk stays in m_rest and is copied whole.
 */
#include "core/KeptSnapshot.h"

#include <cstddef>
#include <utility>

namespace haldrim {

namespace {

// Every part of a snapshot that may be long, always in the same order, so
// that two snapshots' parts pair up by their place.
template <typename Snapshot, typename Visit>
void visitLongParts(Snapshot& snapshot, Visit&& visit) {
    for (auto* army :
         {&snapshot.armies.CurArmy, &snapshot.armies.SideArmy[0], &snapshot.armies.SideArmy[1]}) {
        visit(army->ArmyName);
        for (auto& type : army->UnitType) {
            visit(type);
        }
        visit(army->Reserved4);
        visit(army->Reserved5);
        visit(army->Reserved6);
        visit(army->Reserved8);
        visit(army->Reserved9);
        visit(army->Reserved12);
        visit(army->Reserved13);
        visit(army->Reserved14);
        visit(army->Reserved15);
    }
    // The boxes that show an army's texts, or that the user types into.
    auto& tab = snapshot.armyTab;
    visit(tab.txtArmyName.text);
    for (auto* boxes : {&tab.txtUnitType, &tab.txtUnitNum}) {
        for (auto& box : *boxes) {
            visit(box.text);
        }
    }
    auto& combat = snapshot.combat;
    for (auto* boxes : {&combat.txtAName, &combat.txtANum}) {
        for (auto& box : *boxes) {
            visit(box.text);
        }
    }
    for (auto* boxes : {&combat.txtResult, &combat.txtTotalMod}) {
        for (auto& box : *boxes) {
            visit(box.text);
        }
    }
}

}  // namespace

KeptSnapshot::KeptSnapshot(ModelSnapshot snapshot, const KeptSnapshot* neighbour)
    : m_rest(std::move(snapshot)) {
    // Parts are filed by type, so a place is counted among parts of the same type.
    visitLongParts(m_rest, [this, neighbour]<typename Part>(Part& part) {
        Parts<Part>& parts = std::get<Parts<Part>>(m_parts);
        // Leaves an empty part behind, so the walk over m_rest in snapshot() still meets the same
        // places.
        Part taken = std::exchange(part, Part{});
        if (neighbour != nullptr) {
            // Before the push, parts.size() is this part's own index: with two of its type stored,
            // it is compared with the neighbour's [2], which must exist.
            const std::shared_ptr<const Part>& same = std::get<Parts<Part>>(neighbour->m_parts)[parts.size()];
            if (*same == taken) {
                // Shared ownership lets the part outlive the neighbour.
                parts.push_back(same);
                return;
            }
        }
        parts.push_back(std::make_shared<const Part>(std::move(taken)));
    });
}

ModelSnapshot KeptSnapshot::snapshot() const {
    ModelSnapshot whole = m_rest;
    // One iterator per part type, each advancing only when a part of its type is visited.
    auto next = std::apply([](const auto&... parts) { return std::tuple{parts.begin()...}; }, m_parts);
    visitLongParts(whole, [&next]<typename Part>(Part& part) {
        // Copies the part, since the stored one may be shared with other snapshots.
        part = **std::get<typename Parts<Part>::const_iterator>(next)++;
    });
    return whole;
}

}  // namespace haldrim
