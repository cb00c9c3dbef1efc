/*
 * Runs a win card through opening, counting and closing on the test clock and reads its scale and
 * amount at chosen moments. Play strings Open and Close together as the routine of a whole card,
 * while the later tests drive the count alone. The times in a test add up, so a changed wait moves
 * each check after it.
 */
#include "kit/buffer_reels/BigWinPopup.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

struct WinCardTest : SceneTest {
    /// Without the game's bundle the amount is written in plain digits.
    ~WinCardTest() override {
        // Takes the faults the scene gathered and lets pass only those of the assets; another one
        // fails the test.
        for (const std::string& fault : TakeFaults()) EXPECT_TRUE(fault.starts_with("[Assets]")) << fault;
    }

    WinCard& Build() {
        EXPECT_TRUE(Assets::MountBuiltIn());
        Node& node = root.AddChild("Card", {.size = {760, 520}});
        return node.Add<WinCard>(SpriteDigits(Text(node, "Amount", {.size = {700, 150}, .text = ""}), "digits"));
    }

    /// Opens the card for `win` and closes it once it has opened; `done` tells when the card has gone.
    RoutineHandle Play(double win, std::function<bool()> taken, bool& done) {
        return card.StartRoutine([this, win, taken, &done]() -> Routine {
            co_await card.Open(win, 3.8f, 5, taken);
            co_await card.Close();
            done = true;
        });
    }

    float Scale() const { return card.GetNode().Scale().x; }
    std::string Amount() const { return card.amount.GetLabel().GetText(); }

    // Built once the base class has made the scene's root, which Build needs.
    WinCard& card = Build();
};

TEST_F(WinCardTest, TheCardSwellsInWhileTheWinCountsAndGoesByItselfWithTheWholeAmount) {
    bool done = false;
    Play(50, [] { return false; }, done);
    EXPECT_FLOAT_EQ(Scale(), 0);
    // The checks fall at 0.5, 1.5, 4.5, 5.1, 5.4 and 5.9 seconds: swelling, counting, whole
    // amount, still open, shrinking, gone.
    Seconds(0.5);
    EXPECT_NEAR(Scale(), 1.1f, 0.02f);
    Seconds(1);
    EXPECT_NE(Amount(), "50.00") << "the amount did not count up";
    EXPECT_NE(Amount(), "0.00");
    Seconds(3);
    EXPECT_GT(Scale(), 1.4f) << "the card goes on swelling";
    EXPECT_EQ(Amount(), "50.00");
    Seconds(0.6);
    EXPECT_FALSE(done) << "the card closed before its time";
    Seconds(0.3);
    EXPECT_LT(Scale(), 1.2f) << "the card does not shrink";
    Seconds(0.5);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Scale(), 1) << "a closed card stands at its size again";
}

TEST_F(WinCardTest, ATakeShowsTheWholeAmountAndStopsTheSwellForGood) {
    bool taken = false, done = false;
    // The lambda holds the flag by reference, so setting it below reaches the card while it is
    // open.
    Play(50, [&taken] { return taken; }, done);
    Seconds(0.6);
    taken = true;
    Frames(2);
    EXPECT_EQ(Amount(), "50.00");
    Seconds(0.6);
    // Gone about 1.2 seconds after it opened, where an untouched card is still open at 5.1.
    EXPECT_TRUE(done);
    // What was left of the swell must not grow the card that has gone.
    Seconds(4);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(WinCardTest, AWinOfNothingIsWrittenAsItIsWithoutACount) {
    for (const auto& [win, shown] : std::vector<std::pair<double, std::string>>{{0, "0.00"}, {-2.5, "-2.50"}}) {
        bool done = false;
        // Taken from the start, so the amount must be right at once, before a frame has passed.
        Play(win, [] { return true; }, done);
        EXPECT_EQ(Amount(), shown) << win;
        Seconds(1);
        EXPECT_TRUE(done) << win;
        EXPECT_EQ(Amount(), shown) << win;
    }
}

TEST_F(WinCardTest, ACountEndsOnlyOnceItsTimeHasRunAlsoForAWinOfNothing) {
    for (const auto& [win, shown] : std::vector<std::pair<double, std::string>>{{12.5, "12.50"}, {0, "0.00"}}) {
        bool counted = false;
        card.StartRoutine([this, win, &counted]() -> Routine {
            co_await card.CountUp(win, 2);
            counted = true;
        });
        EXPECT_EQ(Amount(), "0.00") << win;
        // The count lasts 2 seconds, so the checks at 1.9 and 2.1 close in on its end from both
        // sides.
        Seconds(1.9);
        EXPECT_FALSE(counted) << win << ": the count ended early";
        Seconds(0.2);
        EXPECT_TRUE(counted) << win;
        EXPECT_EQ(Amount(), shown) << win;
    }
}

TEST_F(WinCardTest, AStoppedCountStaysWhereItStood) {
    card.StartCountUp(50, 2);
    Seconds(1);
    card.StopCountUp();
    const std::string stood = Amount();
    // Stopped halfway, the amount must be short of the whole, or the check below would prove
    // nothing.
    EXPECT_NE(stood, "50.00");
    Seconds(2);
    EXPECT_EQ(Amount(), stood) << "the count went on";
}

} // namespace
} // namespace Kit
