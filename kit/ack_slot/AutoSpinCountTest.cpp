/*
 * Checks single steps of the auto-spin count against a limit of 1000, from both ends, the middle
 * and 0.
 */
#include "kit/ack_slot/AutoSpinCount.h"

#include "engine/testing/SceneTest.h"

namespace Kit::Ack {
namespace {

TEST(AutoSpinCountTest, ACountStepsByOneAndGoesRoundAtBothEndsAlsoFromNoneChosenYet) {
    struct Case {
        int count;
        bool up;
        int expected;
    };
    // Up from 1000 gives 1, not 1001, and down from 1 or 0 gives 1000, so 0 is a start but no
    // result.
    for (const Case step : {Case{5, true, 6}, Case{5, false, 4}, Case{1000, true, 1}, Case{1, false, 1000},
                            Case{0, true, 1}, Case{0, false, 1000}, Case{999, true, 1000}})
        EXPECT_EQ(StepAutoSpinCount(step.count, step.up, 1000), step.expected)
            << step.count << (step.up ? " up" : " down");
}

} // namespace
} // namespace Kit::Ack
