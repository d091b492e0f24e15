#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "form/ModelSnapshot.h"

#include "core/ArmyRecord.h"

namespace haldrim {

// A snapshot held for long, as undo holds a hundred of them: its texts and
// lists, which an army file lets grow long, are held apart and shared with
// the neighbouring snapshot's where they are equal. What steps cost is then
// what changed, however long the texts.
class KeptSnapshot {
public:
    // Shares what equals the same piece of `neighbour`, if given.
    KeptSnapshot(ModelSnapshot snapshot, const KeptSnapshot* neighbour);

    ModelSnapshot snapshot() const;

private:
    template <typename Piece>
    using Pieces = std::vector<std::shared_ptr<const Piece>>;

    // The snapshot with its long pieces left empty.
    ModelSnapshot m_rest;
    std::tuple<Pieces<std::string>, Pieces<GrowableArray<RawNumber>>, Pieces<GrowableArray<std::string>>>
        m_pieces;
};

}  // namespace haldrim
