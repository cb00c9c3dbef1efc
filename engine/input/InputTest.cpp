/*
 * Tests input from the feeding of events to what nodes and the focused handler hear. `Listening`
 * makes panels that write each pointer event into `heard`, so a test compares the whole sequence,
 * order included. Events take effect only when a frame runs, so tests that feed `Input` themselves
 * call `Frames` before they look.
 */
#include "engine/testing/PointerTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class InputTest : public PointerTest {
protected:
    Node& Listening(Node& parent, const std::string& name, Vec2 at) {
        Node& node = Panel(parent, name, {.at = at, .size = {100, 100}, .fill = Color::White});
        PointerEvents& events = node.Add<PointerEvents>();
        const auto note = [&](Event<PointerEvent>& event, std::string what) {
            // `line` is captured by value, because `name` and `what` do not outlive this call.
            event.Add(node, [this, line = name + " " + what] { heard.push_back(line); });
        };
        note(events.onEnter, "enter");
        note(events.onExit, "exit");
        note(events.onDown, "down");
        note(events.onUp, "up");
        note(events.onClick, "click");
        return node;
    }

    std::vector<std::string> heard;
};

// Uses Space and refuses other keys, so both paths of a key can be seen. The "|" marks in the text
// where the focus was lost.
struct Typist : Component, KeyHandler {
    bool OnKey(const KeyEvent& event) override { return event.key == Key::Space; }
    void OnText(std::string_view typed) override { text += typed; }
    void OnFocusLost() override { text += "|"; }
    std::string text;
};

TEST_F(InputTest, UpGoesToThePressedNodeAndClicksOnlyOverIt) {
    Node& a = Listening(root, "a", {-200, 0});
    Node& b = Listening(root, "b", {200, 0});
    // The press starts on a and ends over b: a gets the up, but no click. The tap that follows
    // adds no second "b enter", as the mouse is already there.
    Drag(At(a), At(b), 1);
    Release();
    Tap(b);
    EXPECT_THAT(heard, ElementsAre("a enter", "a down", "a exit", "b enter", "a up", "b down", "b up", "b click"));
}

TEST_F(InputTest, APressBubblesUntilItIsBlocked) {
    Node& outer = Listening(root, "outer", {});
    // Placed 300 units away from a parent 100 wide, so that a hit here can reach `outer` only by
    // bubbling.
    Node& inner = Panel(outer, "inner", {.at = {300, 0}, .size = {50, 50}});
    inner.Require<Image>().raycastTarget = true;
    EXPECT_EQ(Input::TapTargetAt(At(inner)), &outer);
    Tap(inner);
    inner.Add<PressBlocker>();
    // Adds nothing to `heard`: the four entries below all come from the first tap.
    Tap(inner);
    EXPECT_THAT(heard, ElementsAre("outer enter", "outer down", "outer up", "outer click"));
}

TEST_F(InputTest, FingersAreApartAndLeaveNoHover) {
    Node& a = Listening(root, "a", {-200, 0});
    Node& b = Listening(root, "b", {200, 0});
    Input::FeedPointerDown(0, At(a));
    Input::FeedPointerDown(1, At(b));
    Input::FeedPointerUp(0, At(a));
    Frames();
    EXPECT_THAT(heard, ElementsAre("a enter", "a down", "b enter", "b down", "a up", "a click", "a exit"));
    // Finger 1 has not been lifted.
    EXPECT_TRUE(Input::IsPointerHeld());
}

TEST_F(InputTest, LosingFocusReleasesWithoutAClick) {
    Press(At(Listening(root, "a", {})));
    Application::SetFocus(false);
    // The frame has to run while the focus is away: `Dispatch` compares the focus once a frame,
    // and would miss a loss already made good.
    Frames();
    Application::SetFocus(true);
    EXPECT_THAT(heard, ElementsAre("a enter", "a down", "a up", "a exit"));
    Release();
    EXPECT_THAT(heard, testing::Not(testing::Contains("a click")));
}

TEST_F(InputTest, HoverFollowsWhatMovesUnderARestingMouse) {
    Node& a = Listening(root, "a", {});
    Move(At(a));
    EXPECT_EQ(Input::WantedCursor(), Cursor::Hand);
    // No event is fed for this; the exit comes from the hover refresh at the end of the dispatch.
    a.SetX(400);
    Frames();
    EXPECT_THAT(heard, ElementsAre("a enter", "a exit"));
    EXPECT_EQ(Input::WantedCursor(), Cursor::Arrow);
}

TEST_F(InputTest, TheFocusTakesKeysFirstAndEndsWithAPressElsewhere) {
    Typist& typist = root.AddChild("typist").Add<Typist>();
    Input::SetFocus(typist);
    Input::FeedText("é");
    Input::FeedKeyDown(Key::Space);
    Input::FeedKeyDown(Key::Escape);
    Frames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Space));
    EXPECT_TRUE(Input::WasBackPressed());
    EXPECT_TRUE(Input::TextEntryArea());

    // Presses outside the typist, which ends its focus. The new frame has also forgotten the
    // Escape.
    Tap(root);
    EXPECT_FALSE(Input::WasBackPressed());
    EXPECT_FALSE(Input::TextEntryArea());
    EXPECT_EQ(typist.text, "é|");
}

} // namespace
