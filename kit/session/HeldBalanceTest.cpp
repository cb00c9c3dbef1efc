/*
 * Takes a `HeldBalance` through its rounds to show that the hold and the noted push are separate:
 * a release ends the hold and keeps the note, taking clears the note and keeps the hold, and a
 * drop ends both.
 */
#include "kit/session/HeldBalance.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

TEST(HeldBalanceTest, APushShowsAtOnceOnlyOutsideAHoldAndIsToldOnceAfterIt) {
    HeldBalance balance;
    EXPECT_TRUE(balance.Push());
    EXPECT_FALSE(balance.TakePushed()) << "a push that showed at once is not told again";

    balance.Hold();
    EXPECT_TRUE(balance.IsHeld());
    EXPECT_FALSE(balance.TakePushed()) << "a hold without a push has nothing to tell";
    EXPECT_FALSE(balance.Push());
    EXPECT_FALSE(balance.Push());
    balance.Release();
    EXPECT_FALSE(balance.IsHeld());
    // A push that shows at once leaves the earlier note alone, so it is still there to be taken
    // below.
    EXPECT_TRUE(balance.Push()) << "after the release pushes show at once";
    EXPECT_TRUE(balance.TakePushed()) << "the pushes of the hold are told, as one";
    EXPECT_FALSE(balance.TakePushed());
}

TEST(HeldBalanceTest, APushNotedDuringAHoldWaitsUntilTakenOrDropped) {
    HeldBalance balance;
    balance.Hold();
    EXPECT_FALSE(balance.Push());
    // Released at the result, told once the round's end has been shown: a second round's hold keeps it.
    balance.Release();
    balance.Hold();
    EXPECT_TRUE(balance.IsHeld());
    EXPECT_TRUE(balance.TakePushed());

    // Taking the note did not end the second hold, so this push is noted anew.
    EXPECT_FALSE(balance.Push());
    balance.Drop();
    EXPECT_FALSE(balance.IsHeld());
    EXPECT_FALSE(balance.TakePushed()) << "a dropped hold forgets its push";
    EXPECT_TRUE(balance.Push());
}

} // namespace
} // namespace Kit
