/*
 * Gathers the soldiers left per piece and turns them into counts in two steps. startPiece hands
 * out a list to fill, countPiecesBefore moves finished lists into m_counted and frees them, and
 * addTo passes the counts on.
 */
#include "session/SoldiersLeftByPiece.h"

#include <algorithm>

namespace haldrim {

std::vector<SoldiersLeft>& SoldiersLeftByPiece::startPiece(std::int32_t chunk, std::size_t campaigns) {
    auto piece =
        std::find_if(m_pieces.begin(), m_pieces.end(), [](const Piece& kept) { return kept.chunk == kFree; });
    if (piece == m_pieces.end()) {
        // Growing m_pieces can move its elements, so a list handed out earlier must not be used
        // after this call.
        piece = m_pieces.emplace(m_pieces.end());
    }
    piece->chunk = chunk;
    piece->left.clear();
    piece->left.reserve(campaigns);
    return piece->left;
}

void SoldiersLeftByPiece::countPiecesBefore(std::int32_t added) {
    for (Piece& piece : m_pieces) {
        // With added = 3, pieces 0 to 2 are counted and piece 3 waits. A free piece still holds
        // its old list, so without the first test it would be counted twice.
        if (piece.chunk == kFree || piece.chunk >= added) {
            continue;
        }
        for (const SoldiersLeft& left : piece.left) {
            for (std::size_t side = 0; side < 2; ++side) {
                m_counted[side][left[side]] += 1.0;
            }
        }
        piece.chunk = kFree;
    }
}

void SoldiersLeftByPiece::addTo(CampaignTally& tally) const {
    for (std::size_t side = 0; side < 2; ++side) {
        for (const auto& [soldiers, campaigns] : m_counted[side]) {
            tally.sides[side].soldiersLeft[soldiers] += campaigns;
        }
    }
}

}  // namespace haldrim
