#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "session/CampaignFight.h"

namespace haldrim {

// The soldiers left at the end of one thread's campaigns, kept by piece of
// the run and counted only once the caller has added that piece's tally up:
// a cancelled run then counts the soldiers of exactly the campaigns it keeps.
// Counting on the thread spares the caller, who adds up every piece in turn.
class SoldiersLeftByPiece {
public:
    // Where the campaigns of a piece just taken note their soldiers left, with
    // room for as many as it holds.
    std::vector<SoldiersLeft>& startPiece(std::int32_t chunk, std::size_t campaigns);
    // Counts the pieces before `added`, the first ones the caller added up.
    void countPiecesBefore(std::int32_t added);
    // Adds what is counted to the tally's soldiers left, side by side.
    void addTo(CampaignTally& tally) const;

private:
    static constexpr std::int32_t kFree = -1;

    struct Piece {
        std::int32_t chunk = kFree;
        std::vector<SoldiersLeft> left;  // kept, with its room, for the next piece
    };

    std::vector<Piece> m_pieces;
    std::array<std::map<std::int64_t, double>, 2> m_counted;
};

}  // namespace haldrim
