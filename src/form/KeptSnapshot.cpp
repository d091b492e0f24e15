/*
 * Splits a snapshot into a remainder and separately shared long pieces, and joins them again.
 * Construction and rebuilding both walk visitLongPieces, so a piece is identified only by its
 * position among those of its own type; both walks must visit the same pieces in the same order.
 */
#include "form/KeptSnapshot.h"

#include <cstddef>
#include <utility>

namespace haldrim {

namespace {

// Every piece of a snapshot that may be long, always in the same order, so
// that two snapshots' pieces pair up by their place.
template <typename Snapshot, typename Visit>
void visitLongPieces(Snapshot& snapshot, Visit&& visit) {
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
    // The boxes, which show an army's texts or take the user's typing.
    for (auto& box : snapshot.armyTab.controls.template get<TextBox::State>()) {
        visit(box.text);
    }
    for (auto& box : snapshot.combat.controls.template get<TextBox::State>()) {
        visit(box.text);
    }
}

}  // namespace

KeptSnapshot::KeptSnapshot(ModelSnapshot snapshot, const KeptSnapshot* neighbour)
    : m_rest(std::move(snapshot)) {
    visitLongPieces(m_rest, [this, neighbour]<typename Piece>(Piece& piece) {
        Pieces<Piece>& pieces = std::get<Pieces<Piece>>(m_pieces);
        // The exchange empties the piece inside m_rest, so its contents live only in m_pieces.
        Piece taken = std::exchange(piece, Piece{});
        if (neighbour != nullptr) {
            // One piece is pushed per visit, so the size is the index of the current one: at the
            // third string it is 2, which picks the neighbour's third string.
            const std::shared_ptr<const Piece>& same =
                std::get<Pieces<Piece>>(neighbour->m_pieces)[pieces.size()];
            if (*same == taken) {
                pieces.push_back(same);
                return;
            }
        }
        pieces.push_back(std::make_shared<const Piece>(std::move(taken)));
    });
}

ModelSnapshot KeptSnapshot::snapshot() const {
    ModelSnapshot whole = m_rest;
    // One cursor per piece type; each visit advances only the cursor of its own type.
    auto next = std::apply([](const auto&... pieces) { return std::tuple{pieces.begin()...}; }, m_pieces);
    visitLongPieces(whole, [&next]<typename Piece>(Piece& piece) {
        piece = **std::get<typename Pieces<Piece>::const_iterator>(next)++;
    });
    return whole;
}

}  // namespace haldrim
