/*
 * Checks how a press shared by two layouts is awaited, taken and reset. The fixture builds one
 * button a layout and a SpinPlacePress over both, and the tests raise clicks by hand, then compare
 * what each button shows as pairs of active and interactable. A wait runs as a routine, so the
 * tests let frames pass before they look at whether it has ended.
 */
#include "kit/buffer_reels/BigWinPopup.h"

#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

/// A press on the buttons of two layouts, with a wait for it that tells when it has ended.
struct SpinPlacePressTest : SceneTest {
    Twin<Button> Buttons() {
        EXPECT_TRUE(Assets::MountBuiltIn());
        Twin<Button> made;
        for (const char* layout : {"Landscape", "Portrait"}) {
            Button& button = made.Add(RoundButton(root.AddChild(layout), "Start", {.size = {92, 92}, .text = "START"}));
            button.GetNode().SetActive(false);
        }
        return made;
    }

    // The flag is captured by reference and must outlive the routine.
    RoutineHandle Wait(bool& over) {
        return root.Add<Component>().StartRoutine([this, &over]() -> Routine {
            co_await press.Await();
            over = true;
        });
    }

    // Raises the event directly, even on a hidden or unusable button, so it is the press itself
    // that has to turn a click away.
    void Click(int layout) { (*std::next(buttons.begin(), layout))->onClick.Raise(); }
    std::vector<std::pair<bool, bool>> Shown() const {
        std::vector<std::pair<bool, bool>> shown;
        for (const Ref<Button>& button : buttons)
            shown.emplace_back(button->GetNode().IsActiveSelf(), button->IsInteractable());
        return shown;
    }

    // Declared before the press, because members are initialised in this order and the press takes
    // the buttons.
    Twin<Button> buttons = Buttons();
    SpinPlacePress press{buttons, root.Add<GameAudio>(), "spin-button"};
};

using Looks = std::vector<std::pair<bool, bool>>;

TEST_F(SpinPlacePressTest, AClickBeforeTheWaitIsLostAndOneDuringItEndsItOnceOnEitherLayout) {
    int told = 0;
    press.onPressed.Add(&root, [&told] { ++told; });
    Click(0);
    EXPECT_EQ(told, 0) << "a click while nothing waits was taken";

    bool over = false;
    Wait(over);
    Frames(2);
    EXPECT_FALSE(over) << "the wait ended without a press";
    EXPECT_TRUE(press.IsAwaiting());
    EXPECT_EQ(Shown(), (Looks{{true, true}, {true, true}}));

    // Both clicks come before the next frame, one on each layout, and may count only once.
    Click(1);
    Click(0);
    Frames(2);
    EXPECT_TRUE(over);
    EXPECT_EQ(told, 1) << "a second click was taken as a second press";
    EXPECT_FALSE(press.IsAwaiting());
    EXPECT_EQ(Shown(), (Looks{{false, true}, {false, true}}));
}

TEST_F(SpinPlacePressTest, APressThatStaysLeavesTheButtonsUnusableUntilReset) {
    press.staysOnPress = true;
    press.Expect();
    EXPECT_TRUE(press.IsAwaiting()) << "a press expected before its buttons show is not awaited";
    // Expecting a press does not show the buttons; the wait below does.
    EXPECT_EQ(Shown(), (Looks{{false, true}, {false, true}}));
    bool over = false;
    Wait(over);
    Click(0);
    Frames(2);
    EXPECT_TRUE(over);
    // With `staysOnPress` the buttons remain in sight but take no more clicks.
    EXPECT_EQ(Shown(), (Looks{{true, false}, {true, false}}));
    Click(0);
    EXPECT_FALSE(press.IsAwaiting());
    press.Reset();
    // A reset after a press that stayed hides the buttons and leaves them unusable, unlike the
    // reset of a running wait at the end of this test.
    EXPECT_EQ(Shown(), (Looks{{false, false}, {false, false}}));

    // The next wait shows usable buttons again, and a reset ends it as a press would, without the press.
    int told = 0;
    press.onPressed.Add(&root, [&told] { ++told; });
    bool again = false;
    Wait(again);
    EXPECT_EQ(Shown(), (Looks{{true, true}, {true, true}}));
    press.Reset();
    Frames(2);
    EXPECT_TRUE(again);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(Shown(), (Looks{{false, true}, {false, true}}));
}

TEST_F(SpinPlacePressTest, ButtonsShownUnusableTakeNoClickUntilThePressIsAwaited) {
    int told = 0;
    press.onPressed.Add(&root, [&told] { ++told; });
    press.ShowUnusable();
    EXPECT_EQ(Shown(), (Looks{{true, false}, {true, false}}));
    Click(0);
    Frames(2);
    EXPECT_EQ(told, 0);
    bool over = false;
    Wait(over);
    EXPECT_EQ(Shown(), (Looks{{true, true}, {true, true}}));
    Click(0);
    Frames(2);
    EXPECT_TRUE(over);
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace Kit
