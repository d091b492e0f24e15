#include <gtest/gtest.h>
#include <map>

#include "session/SoldiersLeftByPiece.h"

namespace haldrim {
namespace {

using Counts = std::map<std::int64_t, double>;

CampaignTally countedIn(const SoldiersLeftByPiece& pieces) {
    CampaignTally tally;
    pieces.addTo(tally);
    return tally;
}

// A thread that ran ahead of the caller: its later pieces wait until the
// caller has added them up, and a place freed holds nothing of its old piece.
TEST(SoldiersLeftByPieceTest, OnlyPiecesTheCallerAddedUpAreCounted) {
    SoldiersLeftByPiece pieces;
    pieces.startPiece(0, 2).push_back({10, 0});
    pieces.startPiece(3, 2) = {{10, 5}, {20, 5}};
    pieces.startPiece(1, 2).push_back({20, 7});
    pieces.countPiecesBefore(2);
    EXPECT_EQ(countedIn(pieces).sides[0].soldiersLeft, (Counts{{10, 1.0}, {20, 1.0}}));
    EXPECT_EQ(countedIn(pieces).sides[1].soldiersLeft, (Counts{{0, 1.0}, {7, 1.0}}));

    pieces.startPiece(5, 2).push_back({30, 5});  // in the place piece 0 left
    pieces.countPiecesBefore(4);
    EXPECT_EQ(countedIn(pieces).sides[0].soldiersLeft, (Counts{{10, 2.0}, {20, 2.0}}));
    EXPECT_EQ(countedIn(pieces).sides[1].soldiersLeft, (Counts{{0, 1.0}, {5, 2.0}, {7, 1.0}}));
    pieces.countPiecesBefore(6);
    EXPECT_EQ(countedIn(pieces).sides[0].soldiersLeft, (Counts{{10, 2.0}, {20, 2.0}, {30, 1.0}}));
}

TEST(SoldiersLeftByPieceTest, CountsAreAddedToThoseOfOtherThreads) {
    SoldiersLeftByPiece pieces;
    pieces.startPiece(0, 2).push_back({10, 4});
    pieces.countPiecesBefore(1);
    CampaignTally tally;
    tally.sides[0].soldiersLeft = {{10, 3.0}, {12, 1.0}};
    pieces.addTo(tally);
    EXPECT_EQ(tally.sides[0].soldiersLeft, (Counts{{10, 4.0}, {12, 1.0}}));
    EXPECT_EQ(tally.sides[1].soldiersLeft, (Counts{{4, 1.0}}));
}

}  // namespace
}  // namespace haldrim
