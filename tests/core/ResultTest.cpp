/*
 * Checks Result, which holds either a value or a Failure, and the Failure type itself. A Result
 * with no value type stands for a step that is done unless it holds a failure. The tests ask
 * whether it succeeded before they read the value or the failure, and also pin how a cancel is
 * told from an error and how an errno becomes a failure.
 */
#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "FailurePrinter.h"

#include "core/Result.h"

namespace haldrim {
namespace {

TEST(Result, AValueOrAFailureAndNeverBoth) {
    const Result<std::string> done(std::string("Ironguard"));
    ASSERT_TRUE(done.succeeded());
    EXPECT_TRUE(static_cast<bool>(done));
    EXPECT_EQ(done.value(), "Ironguard");

    const Result<std::string> failed(Failure{1001, "This is not a complete army file (offset 12)", "a.Army"});
    ASSERT_FALSE(failed.succeeded());
    EXPECT_FALSE(static_cast<bool>(failed));
    EXPECT_EQ(failed.failure(), (Failure{1001, "This is not a complete army file (offset 12)", "a.Army"}));
}

TEST(Result, AValueCanBeTakenOutOfIt) {
    Result<std::string> read(std::string(100, 'x'));
    // Calling value() on a moved Result lets the string be taken out of it, and read is not used
    // afterwards.
    const std::string taken = std::move(read).value();
    EXPECT_EQ(taken, std::string(100, 'x'));
}

TEST(Result, WithoutAValueItIsDoneUnlessItHoldsAFailure) {
    const Result<> done;
    EXPECT_TRUE(done.succeeded());
    // The number is 0, yet this is a failure because it has a text; the third member is left at
    // its default.
    const Result<> failed(
        Failure{0, "Please click on either the Side A or Side B tab before using this menu."});
    ASSERT_FALSE(failed.succeeded());
    EXPECT_EQ(failed.failure().description,
              "Please click on either the Side A or Side B tab before using this menu.");
}

TEST(Result, OnlyAFailureWithNeitherNumberNorTextIsACancel) {
    EXPECT_TRUE(Failure::cancelled().isCancel());
    EXPECT_FALSE((Failure{0, "File not found."}).isCancel());
    // An error report of a number whose text is empty is still a failure.
    EXPECT_FALSE((Failure{1001, ""}).isCancel());
}

TEST(Result, ASystemFailureIsErrnoWithTheSystemsText) {
    // The description is the system's own text for ENOENT, and the path is kept apart from it in
    // about.
    const Failure failure = systemFailure(ENOENT, "gone/red.Army");
    EXPECT_EQ(failure.number, ENOENT);
    EXPECT_EQ(failure.description, "No such file or directory");
    EXPECT_EQ(failure.about, "gone/red.Army");
}

}  // namespace
}  // namespace haldrim
